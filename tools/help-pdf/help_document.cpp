#include "help_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <utility>
#include <vector>

namespace zorv {
namespace {

constexpr double kMarginMillimetres = 20;
constexpr int kResolution = 300;
// The document is laid out in pixels of 1/96 inch, scaled to the printer.
constexpr double kDocumentDpi = 96;
// The text width of an A4 page between the margins, in the document's pixels.
constexpr double kTextWidthPixels = (210 - 2 * kMarginMillimetres) / 25.4 * kDocumentDpi;

// The first heading's text, for the PDF's title.
QString TitleOf(const QString& markdown)
{
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return {};
}

// The text without fenced and indented code blocks and without inline code,
// where an image link is only an example.
QString WithoutCode(const QString& markdown)
{
    QStringList kept;
    bool fenced = false;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("```"))) {
            fenced = !fenced;
            continue;
        }
        if (fenced || line.startsWith(QLatin1String("    ")) || line.startsWith(QLatin1Char('\t')))
            continue;
        kept.append(line);
    }
    static const QRegularExpression inlineCode(QStringLiteral("`[^`]*`"));
    return kept.join(QLatin1Char('\n')).remove(inlineCode);
}

// Every picture of the document no wider than the text.
void FitImagesToWidth(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image =
                document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull() || image.width() <= kTextWidthPixels)
                continue;
            format.setWidth(kTextWidthPixels);
            format.setHeight(kTextWidthPixels * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Lays the document out on the pages' text area, less a line for the page
// number, and prints it page by page with the number centred below. The
// document itself is printed, with the pictures it holds (printing through
// QTextDocument::print lays out a copy, which loses them).
void PrintPages(QTextDocument& document, QPdfWriter& writer)
{
    const double scale = kResolution / kDocumentDpi;
    const QRectF area = writer.pageLayout().paintRectPixels(kResolution);
    const double numberHeight = 10 / 25.4 * kDocumentDpi; // 10 mm
    const QSizeF page(area.width() / scale, area.height() / scale - numberHeight);
    document.setPageSize(page);

    QPainter painter(&writer);
    QFont numberFont(QStringLiteral("Liberation Serif"));
    numberFont.setPointSizeF(9);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -index * page.height());
        document.drawContents(&painter, QRectF(QPointF(0, index * page.height()), page));
        painter.restore();
        painter.setFont(numberFont);
        painter.drawText(QRectF(0, area.height() - numberHeight * scale / 2, area.width(), numberHeight * scale / 2),
                         Qt::AlignCenter, QString::number(index + 1));
    }
}

} // namespace

QStringList ImagesNamed(const QString& markdown)
{
    // ![text](file), ![text](<file with blanks>), either with a "title".
    static const QRegularExpression link(
        QStringLiteral(R"(!\[[^\]]*\]\(\s*(?:<([^>]+)>|([^)\s]+))(?:\s+"[^"]*")?\s*\))"));
    QStringList names;
    for (auto it = link.globalMatch(WithoutCode(markdown)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

HelpRendering RenderHelpPdf(const QString& markdownPath, const QString& pdfPath)
{
    QFile input(markdownPath);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return {false, QStringLiteral("cannot read %1").arg(markdownPath)};
    const QString markdown = QString::fromUtf8(input.readAll());

    const QDir folder = QFileInfo(markdownPath).absoluteDir();
    std::vector<std::pair<QString, QImage>> pictures;
    for (const QString& name : ImagesNamed(markdown)) {
        const QImage image(folder.filePath(name));
        if (image.isNull())
            return {false, QStringLiteral("cannot read the picture %1 named in %2").arg(name, markdownPath)};
        pictures.emplace_back(name, image);
    }

    QTextDocument document;

    QFont body(QStringLiteral("Liberation Serif"));
    body.setPointSizeF(11);
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(
        QStringLiteral("h1, h2, h3 { font-family: 'Liberation Sans'; color: #2c6a2a; }"
                       "code { font-family: 'Liberation Mono'; }"));
    document.setMarkdown(markdown);
    document.setMetaInformation(QTextDocument::DocumentTitle, TitleOf(markdown));
    // After the text: setting it empties the document's resources.
    for (const auto& [name, image] : pictures)
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    FitImagesToWidth(document);

    QPdfWriter writer(pdfPath);
    writer.setTitle(TitleOf(markdown));
    writer.setCreator(QStringLiteral("Zorvan"));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                               kMarginMillimetres),
                                     QPageLayout::Millimeter));
    PrintPages(document, writer);
    if (!QFileInfo(pdfPath).isFile() || QFileInfo(pdfPath).size() == 0)
        return {false, QStringLiteral("cannot write %1").arg(pdfPath)};
    return {true, {}};
}

} // namespace zorv
