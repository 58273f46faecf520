// The present date and time in the forms reports print. The application
// gives the system's regional forms; the default here writes the US forms
// with the regional separators, and tests fix the clock.
#pragma once

#include "core/regional_settings.h"

#include <ctime>
#include <string>

namespace zorv {

class DateTimeForms {
public:
    explicit DateTimeForms(RegionalSettings regional = {}) : regional_(std::move(regional)) {}
    virtual ~DateTimeForms() = default;

    // The present local date and time.
    virtual std::tm now() const;
    // "1/1/1999" (month, day, four-digit year, with the date separator).
    virtual std::string shortDate(const std::tm& t) const;
    // "Friday, January 1, 1999".
    virtual std::string longDate(const std::tm& t) const;
    // "3:27:16 PM" (with the time separator).
    virtual std::string longTime(const std::tm& t) const;
    // "Jan" for month 0.
    virtual std::string monthAbbreviation(int month) const;

    const RegionalSettings& regional() const { return regional_; }

private:
    RegionalSettings regional_;
};

// Forms fixed by the reports themselves.
std::string MediumDate(const DateTimeForms& forms, const std::tm& t); // "01-Jan-99"
std::string ShortTime(const DateTimeForms& forms, const std::tm& t);  // "3:27 PM"
std::string Time24(const DateTimeForms& forms, const std::tm& t);     // "15:27"

} // namespace zorv
