// The help documents: the pictures a guide names are found and embedded in
// its PDF, a missing picture stops the rendering, and the user guide itself
// names pictures that exist and renders every one of them.
#include "help_document.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>

namespace zorv {
namespace {

const QString kDocs = QStringLiteral(ZORV_SOURCE_DIR "/docs");

// The pictures of a PDF: its image XObjects less the soft masks that carry
// the transparency of some of them (an image's "/SMask 12 0 R").
int PdfImageCount(const QString& pdfPath)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString pdf = QString::fromLatin1(file.readAll());
    static const QRegularExpression softMask(QStringLiteral(R"(/SMask\s+\d+\s+\d+\s+R)"));
    return static_cast<int>(pdf.count(QStringLiteral("/Subtype /Image")) - pdf.count(softMask));
}

void WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void WritePicture(const QString& path, QColor colour, int width)
{
    QImage picture(width, 80, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(picture.save(path));
}

struct NamedCase {
    const char* markdown;
    QStringList names;
};

TEST(HelpDocument, FindsThePicturesAMarkdownTextNames)
{
    const NamedCase cases[] = {
        {"Text without pictures, a [link](other.md).", {}},
        {"![The Feeds screen](images/feeds.png)", {"images/feeds.png"}},
        {"![a](a.png) and ![b](b.png \"its title\")\n\n![a again](a.png)", {"a.png", "b.png"}},
        {"![spaces](<images/two words.png>)", {"images/two words.png"}},
        {"Inline `![no](code.png)` is not a picture.", {}},
        {"```\n![no](fenced.png)\n```\n![yes](yes.png)", {"yes.png"}},
        {"Indented:\n\n    ![no](indented.png)\n", {}},
    };
    for (const NamedCase& c : cases)
        EXPECT_EQ(ImagesNamed(QString::fromUtf8(c.markdown)), c.names) << c.markdown;
}

TEST(HelpDocument, EmbedsEveryPictureItNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // One picture wider than the text, one narrower; the first is named twice
    // and embedded once.
    WritePicture(folder.filePath(QStringLiteral("images/wide.png")), Qt::darkGreen, 1600);
    WritePicture(folder.filePath(QStringLiteral("images/narrow.png")), Qt::darkBlue, 200);
    const QString markdown = folder.filePath(QStringLiteral("guide.md"));
    WriteText(markdown, QStringLiteral("# Guide\n\n![wide](images/wide.png)\n\nText.\n\n"
                                       "![narrow](images/narrow.png)\n\n![wide again](images/wide.png)\n"));
    const QString pdf = folder.filePath(QStringLiteral("guide.pdf"));

    const HelpRendering rendering = RenderHelpPdf(markdown, pdf);

    ASSERT_TRUE(rendering.written) << rendering.message.toStdString();
    EXPECT_EQ(PdfImageCount(pdf), 2);
}

TEST(HelpDocument, AMissingPictureStopsTheRendering)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WritePicture(folder.filePath(QStringLiteral("images/there.png")), Qt::darkGreen, 300);
    const QString markdown = folder.filePath(QStringLiteral("guide.md"));
    WriteText(markdown,
              QStringLiteral("# Guide\n\n![there](images/there.png)\n\n![gone](images/gone.png)\n"));
    const QString pdf = folder.filePath(QStringLiteral("guide.pdf"));

    const HelpRendering rendering = RenderHelpPdf(markdown, pdf);

    EXPECT_FALSE(rendering.written);
    EXPECT_TRUE(rendering.message.contains(QStringLiteral("images/gone.png")))
        << rendering.message.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(UserGuide, RendersEveryScreenPictureItNames)
{
    QFile file(kDocs + QStringLiteral("/user-guide.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList names = ImagesNamed(QString::fromUtf8(file.readAll()));
    ASSERT_GE(names.size(), 10) << "the guide shows the screens";
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(kDocs + QLatin1Char('/') + name)) << name.toStdString();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("ZORV_help.pdf"));
    const HelpRendering rendering = RenderHelpPdf(kDocs + QStringLiteral("/user-guide.md"), pdf);
    ASSERT_TRUE(rendering.written) << rendering.message.toStdString();
    EXPECT_GE(PdfImageCount(pdf), names.size());
}

// A placeholder such as "<feed>" reads as markup to the renderer, which then
// drops the rest of the text: the guide writes it "\<feed\>" (or in a code
// span), and the document shows it and every line after it.
TEST(UserGuide, ShowsItsPlaceholdersAndEveryLineAfterThem)
{
    QFile file(kDocs + QStringLiteral("/user-guide.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString guide = QString::fromUtf8(file.readAll());
    static const QRegularExpression codeSpan(QStringLiteral("`[^`]*`"));
    static const QRegularExpression bareTag(QStringLiteral(R"((?<!\\)<[A-Za-z/!])"));
    for (const QString& line : guide.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("    ")))
            continue; // a code block
        const QString text = QString(line).remove(codeSpan);
        EXPECT_FALSE(bareTag.match(text).hasMatch()) << line.toStdString();
    }
    QTextDocument document;
    document.setMarkdown(guide);
    const QString shown = document.toPlainText();
    for (const char* text : {"<feed> is fed to <n> animal group(s)", "Do you wish to save \"<file name>\"",
                             "Alt and the underlined letter"})
        EXPECT_TRUE(shown.contains(QLatin1String(text))) << text;
}

TEST(UserGuide, SaysNoScreenIsMissing)
{
    QFile file(kDocs + QStringLiteral("/user-guide.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString guide = QString::fromUtf8(file.readAll());
    for (const char* phrase : {"later version", "later release", "not available yet", "not yet available"})
        EXPECT_FALSE(guide.contains(QLatin1String(phrase), Qt::CaseInsensitive)) << phrase;
}

} // namespace
} // namespace zorv
