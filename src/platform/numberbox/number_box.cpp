/*
 * Implements NumberBox, a line edit that holds one number, followed by units or a suffix.
 * acceptedText_ holds the last text that the program wrote or that check approved. On Enter or on
 * focus loss, check reads the typed number with style_ and tests it in problemWith against
 * natural_, minValue_ and maxValue_. A good number is rewritten, in decFormat_ when that is set. A
 * bad one is reported and acceptedText_ is put back. Escape restores acceptedText_ without a
 * check.
 */
#include "platform/numberbox/number_box.h"

#include "core/dialogs.h"
#include "core/number_format.h"
#include "core/shown_number.h"
#include "platform/dialogs/qt_dialogs.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

namespace zorv {
namespace {

const QString kInvalidEntryTitle = QStringLiteral("Invalid Entry");
const QString kOutOfRangeTitle = QStringLiteral("Out of Range");

// Focus that goes to another window or to a menu and comes back is no visit
// of the box.
bool LeavesTheWindow(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

// The number at the start of a box's text and what follows it, blanks
// included ("12.5" and " kg/d").
struct BoxText {
    std::string number;
    QString rest;
};

BoxText SplitBoxText(const QString& text)
{
    const std::string all = text.toStdString();
    BoxText parts{ExtractNumberText(all), QString()};
    // The rest starts after the first place the number occurs; when no number is found, the rest
    // is empty.
    const auto at = all.find(parts.number);
    if (!parts.number.empty() && at != std::string::npos)
        parts.rest = QString::fromStdString(all.substr(at + parts.number.size()));
    return parts;
}

} // namespace

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent)
{
    // Text written by the program is what a refused entry falls back to.
    connect(this, &QLineEdit::textChanged, this, [this] {
        // setText clears the modified flag, so acceptedText_ takes program-set texts, including
        // each text check writes, but never typed ones.
        if (!isModified())
            acceptedText_ = text();
    });
}

NumberBox::~NumberBox() = default;

std::optional<double> NumberBox::number() const
{
    return ReadShownNumber(SplitBoxText(text()).number, style_);
}

float NumberBox::value() const
{
    return static_cast<float>(number().value_or(0.0));
}

void NumberBox::setNumber(float value, std::string_view pattern)
{
    setText(withUnits(QString::fromStdString(FormatValue(value, pattern, style_))));
}

QString NumberBox::numberText(double number) const
{
    return QString::fromStdString(FormatValue(static_cast<float>(number), "0.######", style_));
}

QString NumberBox::withUnits(const QString& number) const
{
    if (!units_.isEmpty())
        return number + QLatin1Char(' ') + units_;
    // Example: when the accepted text is "5 %" and the new number is 12, this gives "12 %".
    return number + SplitBoxText(acceptedText_).rest; // a fixed suffix the screen wrote
}

std::optional<NumberBox::Problem> NumberBox::problemWith(const std::optional<double>& number) const
{
    const QString name = textBoxName_.isEmpty() ? QStringLiteral("The value") : textBoxName_;
    if (!number)
        return Problem{name + QStringLiteral(" must be a number."), kInvalidEntryTitle};
    const double low = minValue_;
    const double high = maxValue_;
    // A maximum at the float limit means there is no upper bound, which selects the "cannot be
    // less than" wording.
    const bool noMost = high >= std::numeric_limits<float>::max();
    const QString units = units_.isEmpty() ? QString() : QLatin1Char(' ') + units_;
    const QString between =
        QStringLiteral(" between ") + numberText(low) + QStringLiteral(" and ") + numberText(high) + units;
    // Whole-number failures come first. Example: with a range of 0 to 10, typing -3 gives "must be
    // a whole number of 0 or more." under Invalid Entry. Typing 12 passes this test and fails the
    // range check under Out of Range.
    if (natural_ && (*number < 0 || std::floor(*number) != *number)) {
        // The whole numbers the box takes: from 0, or within its range when
        // its least value is above 0 (Days To Feed: between 1 and 365).
        QString text = name + QStringLiteral(" must be a whole number");
        if (low <= 0)
            text += QStringLiteral(" of 0 or more.");
        else if (noMost)
            text += QStringLiteral(" of ") + numberText(low) + units + QStringLiteral(" or more.");
        else
            text += between + QLatin1Char('.');
        return Problem{text, kInvalidEntryTitle};
    }
    // Compared as the box keeps it, in single precision as its bounds are:
    // a bound without an exact binary form (0.3) is taken when typed.
    const bool fitsAFloat = std::fabs(*number) <= std::numeric_limits<float>::max();
    const auto kept = static_cast<float>(fitsAFloat ? *number : 0);
    if (fitsAFloat && kept >= minValue_ && kept <= maxValue_)
        return std::nullopt;
    QString text;
    if (noMost)
        text = name + QStringLiteral(" cannot be less than ") + numberText(low) + units + QLatin1Char('.');
    else if (low <= std::numeric_limits<float>::lowest())
        text = name + QStringLiteral(" cannot be greater than ") + numberText(high) + units + QLatin1Char('.');
    else
        text = name + QStringLiteral(" must be") + between + QLatin1Char('.');
    return Problem{text, kOutOfRangeTitle};
}

void NumberBox::report(const Problem& problem)
{
    const MessageRequest request{problem.text.toStdString(), problem.title.toStdString(), MessageIcon::Exclamation,
                                 MessageButtons::OK, 1};
    if (dialogs_ != nullptr)
        dialogs_->message(request);
    else
        QtDialogs(window()).message(request);
}

NumberBox::Checked NumberBox::checked() const
{
    const BoxText typed = SplitBoxText(text());
    const auto number = ReadShownNumber(typed.number, style_);
    if (auto problem = problemWith(number))
        return {acceptedText_, std::move(problem)};
    const std::string shown =
        decFormat_.isEmpty() ? typed.number : FormatValue(static_cast<float>(*number), decFormat_.toStdString(), style_);
    return {withUnits(QString::fromStdString(shown)), std::nullopt};
}

bool NumberBox::check()
{
    // Text that is not modified came from the program or was already checked, so it is taken as it
    // is.
    if (!isModified())
        return true;
    const Checked result = checked();
    if (result.problem)
        report(*result.problem);
    setText(result.text);
    return !result.problem;
}

QString NumberBox::checkedText() const
{
    // Gives the text that check would set, without a message and without changing the box.
    return isModified() ? checked().text : text();
}

std::optional<double> NumberBox::checkedNumber() const
{
    return ReadShownNumber(SplitBoxText(checkedText()).number, style_);
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!LeavesTheWindow(event))
        emit gotFocus();
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Focus that moves to another window or to a menu neither checks nor signals. lostFocus
    // follows the check even when the check failed.
    if (LeavesTheWindow(event))
        return;
    check();
    emit lostFocus();
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        check();
    } else if (event->key() == Qt::Key_Escape && isModified()) {
        setText(acceptedText_);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace zorv
