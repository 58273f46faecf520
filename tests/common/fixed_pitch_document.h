// A report document laid out with fixed-pitch metrics, for tests of layout
// and report content: at 10 points a character is 100 twips wide and a line
// 240 twips high, so positions in a dump are easy to work out by hand.
#pragma once

#include "platform/document/layout/layout_document.h"
#include "platform/document/layout/text_measurer.h"

#include <memory>

namespace zorv::testing {

class FixedPitchDocument : public LayoutDocument {
public:
    FixedPitchDocument() : LayoutDocument(std::make_shared<FixedPitchMeasurer>())
    {
        setFontName("Arial");
        setFontSize(10);
        setMarginLeft(720);
        setMarginRight(720);
        setMarginTop(720);
        setMarginBottom(720);
        setEventPump([this] { ++eventPumps; });
    }
    int eventPumps = 0;
};

} // namespace zorv::testing
