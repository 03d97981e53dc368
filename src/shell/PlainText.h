// Labels show their text as it is. A name from the records file or a text from the peer may look
// like markup ("<img src=...>", "<a href=...>"); shown as rich text it would load files or draw
// links, so every label of the game's windows takes its text literally.
#pragma once

#include <QLabel>
#include <QWidget>

namespace pw {

// Every label inside the window, now and for every text it is given later.
inline void plainTextLabels(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}

}  // namespace pw
