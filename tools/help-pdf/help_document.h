// The help documents of docs/ as the program opens them: a Markdown file
// rendered to an A4 PDF in the fonts the reports use, with the pictures it
// names embedded and fitted to the text width.
#pragma once

#include <QString>
#include <QStringList>

namespace zorv {

// The pictures a Markdown text names (![text](file)), each once, in the order
// they first appear. Links inside code are not pictures.
QStringList ImagesNamed(const QString& markdown);

struct HelpRendering {
    bool written = false;
    QString message; // why nothing was written
};

// Renders the Markdown file to the PDF file. Pictures are read relative to
// the Markdown file's folder; a picture that cannot be read stops the
// rendering before anything is written, and the message names it.
HelpRendering RenderHelpPdf(const QString& markdownPath, const QString& pdfPath);

} // namespace zorv
