// Draws one laid-out page with a QPainter whose coordinates are twips of the
// page (the caller scales the painter to its device). The preview, the
// printer and the PDF all draw through it, so they show the same pages.
#pragma once

#include "platform/document/layout/laid_out_document.h"

class QPainter;

namespace zorv {

// Draws page `index` (from 0): the rules of its table slices, then every
// text where PageTexts places it. The paper itself (background) is the
// caller's.
void PaintPage(QPainter& painter, const LaidOutDocument& doc, int index);

} // namespace zorv
