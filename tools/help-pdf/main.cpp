// zorv-help-pdf INPUT.md OUTPUT.pdf
// Renders a Markdown document to an A4 PDF with page numbers, in the fonts
// the program's reports use. Runs without a display (QT_QPA_PLATFORM
// offscreen). Exit status 2 when the input cannot be read or the output
// cannot be written.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// The first heading's text, for the PDF's title.
QString TitleOf(const QString& markdown)
{
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("# ")))
            return line.mid(2).trimmed();
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zorv-help-pdf INPUT.md OUTPUT.pdf\n");
        return 2;
    }
    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "zorv-help-pdf: cannot read %s\n", qPrintable(args.at(1)));
        return 2;
    }
    const QString markdown = QString::fromUtf8(input.readAll());

    QTextDocument document;
    QFont body(QStringLiteral("Liberation Serif"));
    body.setPointSizeF(11);
    document.setDefaultFont(body);
    document.setDefaultStyleSheet(
        QStringLiteral("h1, h2, h3 { font-family: 'Liberation Sans'; color: #2c6a2a; }"
                       "code { font-family: 'Liberation Mono'; }"));
    document.setMarkdown(markdown);
    document.setMetaInformation(QTextDocument::DocumentTitle, TitleOf(markdown));

    QPdfWriter writer(args.at(2));
    writer.setTitle(TitleOf(markdown));
    writer.setCreator(QStringLiteral("Zorvan"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    document.print(&writer);
    if (!QFileInfo(args.at(2)).isFile() || QFileInfo(args.at(2)).size() == 0) {
        std::fprintf(stderr, "zorv-help-pdf: cannot write %s\n", qPrintable(args.at(2)));
        return 2;
    }
    return 0;
}
