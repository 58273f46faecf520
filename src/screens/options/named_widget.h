// A control of the Options screen made with its name, the name its setting
// and the tests know it by ("cboZoom", "lstLibraries").
#pragma once

#include <QString>
#include <QWidget>

#include <utility>

namespace zorv {

// new Widget(args..., parent) named objectName.
template <class Widget, class... Args> Widget* NamedWidget(QWidget* parent, const char* objectName, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

} // namespace zorv
