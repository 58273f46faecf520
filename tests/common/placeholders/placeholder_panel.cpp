/*
 * Gives a placeholder screen its face: a new vertical layout on the parent with a large bold title
 * over a wrapped note, both centred.
 */
#include "common/placeholders/placeholder_panel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zorv {

QVBoxLayout* AddPlaceholderPanel(QWidget* parent, const QString& title, const QString& note)
{
    auto* layout = new QVBoxLayout(parent);
    // Stretch factors 2 above and 3 below split the spare height 2:3, so the title and note sit a
    // little above the middle.
    layout->addStretch(2);
    auto* heading = new QLabel(title, parent);
    heading->setObjectName(QStringLiteral("placeholderTitle"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* text = new QLabel(note, parent);
    text->setObjectName(QStringLiteral("placeholderNote"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    layout->addStretch(3);
    return layout;
}

} // namespace zorv
