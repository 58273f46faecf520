// The numeric text box of the input screens: a number followed by its units
// ("600 kg", "12,345 kg/d" with the decimal-comma option), a range that the box
// checks itself when the user has typed a value, and its own message, which
// names the box.
//
// The box's text is the screen's to write (setText, or setNumber for "number
// units"); value() is the number the text shows. When the user has changed
// the text and leaves the box or presses Enter, the box checks it: a text that
// is no number, a number outside minValue..maxValue, or (with natural on) a
// number that is not whole brings the box's message and the text the box held
// before comes back. An accepted number is shown again in the box's decimal
// format, followed by its units. gotFocus and lostFocus come after that
// check; switching to another window or opening a menu raises neither.
#pragma once

#include "core/regional_settings.h"

#include <QLineEdit>

#include <limits>
#include <optional>
#include <string_view>

namespace zorv {

class Dialogs;

class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberBox(QWidget* parent = nullptr);
    ~NumberBox() override;

    // The units text after the number ("kg", "°C"); empty for none.
    QString units() const { return units_; }
    void setUnits(const QString& units) { units_ = units; }
    // The accepted range; by default 0 and no maximum.
    float minValue() const { return minValue_; }
    void setMinValue(float value) { minValue_ = value; }
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value) { maxValue_ = value; }
    // The pattern an accepted number is shown in (a FormatValue pattern such
    // as "0.00"); empty keeps the number as typed.
    QString decFormat() const { return decFormat_; }
    void setDecFormat(const QString& pattern) { decFormat_ = pattern; }
    // The name the box's messages give it ("Observed DMI").
    QString textBoxName() const { return textBoxName_; }
    void setTextBoxName(const QString& name) { textBoxName_ = name; }
    // On (the default), only whole numbers of 0 or more are accepted.
    bool natural() const { return natural_; }
    void setNatural(bool natural) { natural_ = natural; }
    // How numbers are written and read: the regional settings and the
    // decimal-comma option (EuropeSettings).
    const NumberStyle& numberStyle() const { return style_; }
    void setNumberStyle(const NumberStyle& style) { style_ = style; }
    void setDecimalComma(bool on) { style_.decimalComma = on; }
    // Where the box's messages go; without one they go to a Qt message box.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    // The number that the text shows, read in the notation the box writes:
    // "12,5 kg" and "1.500 kg" with the decimal-comma option, "12.5 kg" and
    // "1,500 kg" without (core/shown_number.h). number() has no value for a
    // text without a number; value() is then 0.
    std::optional<double> number() const;
    float value() const;
    // Writes value in pattern, a blank and the units: "600 kg".
    void setNumber(float value, std::string_view pattern);

    // Checks what the user has typed, as leaving the box does. False after
    // the box has shown its message and put back its earlier text.
    bool check();
    // The text check() would leave in the box, the box left as it is: what
    // was typed, in the box's format, when it may stand; the text from
    // before when it may not; the text itself when nothing was typed.
    QString checkedText() const;
    // The number checkedText() shows, read as number() reads.
    std::optional<double> checkedNumber() const;

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Problem {
        QString text;
        QString title;
    };
    std::optional<Problem> problemWith(const std::optional<double>& number) const;
    QString numberText(double number) const;
    QString withUnits(const QString& number) const;
    void report(const Problem& problem);
    // What check() decides for the text typed: the accepted text, or the
    // problem that refuses it.
    struct Checked {
        QString text;
        std::optional<Problem> problem;
    };
    Checked checked() const;

    QString units_;
    float minValue_ = 0;
    float maxValue_ = std::numeric_limits<float>::max();
    QString decFormat_;
    QString textBoxName_;
    bool natural_ = true;
    NumberStyle style_;
    Dialogs* dialogs_ = nullptr;
    QString acceptedText_; // the text put back after a refused entry
};

} // namespace zorv
