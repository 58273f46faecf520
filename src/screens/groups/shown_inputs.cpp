/*
 * Links Qt number boxes and combo lists to the stored-text rules, keying each number box in
 * ShownTexts by its object name. show writes a text into the box and records it, while rebase only
 * records it. changed, entry and stored compare the box's current text with that record. The list
 * helpers fill a combo box and choose its entry while a QSignalBlocker is held, so filling never
 * looks like a user's choice.
 */
#include "screens/groups/shown_inputs.h"

#include "platform/numberbox/number_box.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>

namespace zorv {
namespace {

std::string NameOf(const NumberBox& box)
{
    // The object name is the only key, so two boxes with the same name share one record.
    return box.objectName().toStdString();
}

} // namespace

void ShownInputs::show(NumberBox& box, const std::string& text)
{
    box.setText(QString::fromStdString(text));
    texts_.show(NameOf(box), text);
}

void ShownInputs::rebase(const NumberBox& box, const std::string& text)
{
    texts_.show(NameOf(box), text);
}

bool ShownInputs::changed(const NumberBox& box) const
{
    return texts_.changed(NameOf(box), box.text().toStdString());
}

BoxEntry ShownInputs::entry(const NumberBox& box) const
{
    // Passes the checked text and number rather than the raw ones, so an entry still being typed
    // counts as the check would read it.
    return texts_.entry(NameOf(box), box.checkedText().toStdString(), box.checkedNumber());
}

void ShownInputs::stored(std::span<NumberBox* const> boxes)
{
    // Passes raw text and number(); only boxes that entry would report (changed and holding a
    // number) get their text recorded again.
    for (const NumberBox* box : boxes)
        texts_.stored(NameOf(*box), box->text().toStdString(), box->number());
}

ListEntry ChosenEntry(const QComboBox& list)
{
    // An index of -1 means no entry is chosen, as ChooseText leaves it when the text matched no
    // item, even though the placeholder shows that text.
    if (list.currentIndex() < 0)
        return std::nullopt;
    return list.currentText().toStdString();
}

void ShowList(QComboBox& list, const ListView& view)
{
    const QSignalBlocker blocker(&list);
    list.clear();
    for (const std::string& item : view.items)
        list.addItem(QString::fromStdString(item));
    ChooseText(list, view.text);
}

void ChooseText(QComboBox& list, const std::string& text)
{
    const QSignalBlocker blocker(&list);
    const QString wanted = QString::fromStdString(text);
    // -1 survives when no item equals the text: for items {"A","B"} and text "C", the placeholder
    // shows "C" and no entry is chosen.
    int index = -1;
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i) == wanted) {
            index = i;
            break;
        }
    }
    list.setPlaceholderText(index < 0 ? wanted : QString());
    list.setCurrentIndex(index);
}

void CheckFocusedBox(std::span<NumberBox* const> boxes)
{
    for (NumberBox* box : boxes) {
        // Only the box holding the application's focus runs its check; the others keep their text.
        if (box == QApplication::focusWidget())
            box->check();
    }
}

} // namespace zorv
