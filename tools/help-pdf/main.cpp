// zorv-help-pdf INPUT.md OUTPUT.pdf
// Renders a Markdown document to an A4 PDF with page numbers, in the fonts
// the program's reports use, with the pictures it names. Runs without a
// display (QT_QPA_PLATFORM offscreen). Exit status 2 when the input or one
// of its pictures cannot be read or the output cannot be written.
#include "help_document.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: zorv-help-pdf INPUT.md OUTPUT.pdf\n");
        return 2;
    }
    const zorv::HelpRendering rendering = zorv::RenderHelpPdf(args.at(1), args.at(2));
    if (!rendering.written) {
        std::fprintf(stderr, "zorv-help-pdf: %s\n", qPrintable(rendering.message));
        return 2;
    }
    return 0;
}
