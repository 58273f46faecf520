#include "screens/groups/shown_inputs.h"

#include "platform/numberbox/number_box.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>

namespace zorv {

void ShownInputs::show(NumberBox& box, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    box.setText(shown);
    shown_[&box] = shown;
}

void ShownInputs::rebase(const NumberBox& box, const std::string& text)
{
    shown_[&box] = QString::fromStdString(text);
}

bool ShownInputs::changed(const NumberBox& box) const
{
    const auto shown = shown_.find(&box);
    return shown == shown_.end() || shown->second != box.text();
}

BoxEntry ShownInputs::entry(const NumberBox& box) const
{
    if (!changed(box))
        return std::nullopt;
    const auto number = box.number();
    if (!number)
        return std::nullopt;
    return static_cast<float>(*number);
}

void ShownInputs::stored(std::span<NumberBox* const> boxes)
{
    for (const NumberBox* box : boxes) {
        if (entry(*box))
            shown_[box] = box->text();
    }
}

ListEntry ChosenEntry(const QComboBox& list)
{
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
        if (box == QApplication::focusWidget())
            box->check();
    }
}

} // namespace zorv
