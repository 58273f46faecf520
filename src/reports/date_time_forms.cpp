/*
 * Builds the date and time texts of reports from a broken-down local time. The class's virtual
 * methods give the regional forms, and the free functions build fixed forms from its month
 * abbreviation and time separator. Month and weekday names come from fixed English tables.
 */
#include "reports/date_time_forms.h"

#include <array>
#include <cstdio>

namespace zorv {

namespace {

// The table is indexed by tm_mon (0 = January), and at() throws for a month outside 0..11.
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Keeps the last two digits, zero-padded: 1999 gives "99" and 7 gives "07".
std::string TwoDigits(int n)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n % 100);
    return buffer;
}

// Hour 0 gives 12 (midnight prints as 12 AM), and hour 15 gives 3.
int Hour12(int hour)
{
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

const char* AmPm(int hour)
{
    return hour < 12 ? "AM" : "PM";
}

} // namespace

std::tm DateTimeForms::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX reentrant form, which fills the caller's tm instead of shared
    // storage.
    localtime_r(&t, &local);
    return local;
}

std::string DateTimeForms::shortDate(const std::tm& t) const
{
    const std::string& sep = regional_.dateSeparator;
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900; there is no zero
    // padding, as in 1/1/1999.
    return std::to_string(t.tm_mon + 1) + sep + std::to_string(t.tm_mday) + sep + std::to_string(t.tm_year + 1900);
}

std::string DateTimeForms::longDate(const std::tm& t) const
{
    return std::string(kWeekdays.at(static_cast<std::size_t>(t.tm_wday))) + ", " +
           kMonths.at(static_cast<std::size_t>(t.tm_mon)) + " " + std::to_string(t.tm_mday) + ", " +
           std::to_string(t.tm_year + 1900);
}

std::string DateTimeForms::longTime(const std::tm& t) const
{
    const std::string& sep = regional_.timeSeparator;
    return std::to_string(Hour12(t.tm_hour)) + sep + TwoDigits(t.tm_min) + sep + TwoDigits(t.tm_sec) + " " +
           AmPm(t.tm_hour);
}

std::string DateTimeForms::monthAbbreviation(int month) const
{
    // Takes the first three letters of the English name: month 8 gives "Sep".
    return std::string(kMonths.at(static_cast<std::size_t>(month))).substr(0, 3);
}

std::string MediumDate(const DateTimeForms& forms, const std::tm& t)
{
    // The year goes through TwoDigits, so 1999 prints as "99" and 2005 as "05".
    return TwoDigits(t.tm_mday) + "-" + forms.monthAbbreviation(t.tm_mon) + "-" + TwoDigits(t.tm_year + 1900);
}

std::string ShortTime(const DateTimeForms& forms, const std::tm& t)
{
    return std::to_string(Hour12(t.tm_hour)) + forms.regional().timeSeparator + TwoDigits(t.tm_min) + " " +
           AmPm(t.tm_hour);
}

std::string Time24(const DateTimeForms& forms, const std::tm& t)
{
    // Hours are zero-padded 0..23 with no AM/PM, as in 15:27 and 09:05.
    return TwoDigits(t.tm_hour) + forms.regional().timeSeparator + TwoDigits(t.tm_min);
}

} // namespace zorv
