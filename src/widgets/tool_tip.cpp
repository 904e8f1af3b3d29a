#include "widgets/tool_tip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

ToolTip::ToolTip(QWidget* owner) : widget(owner) {}

ToolTip::~ToolTip()
{
    hide();
}

void ToolTip::show(const QString& new_text, int x, int y)
{
    hide();
    text = new_text;
    tipwindow = new QWidget(widget, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                        Qt::WindowTransparentForInput);
    tipwindow->setAttribute(Qt::WA_ShowWithoutActivating);
    tipwindow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(tipwindow);
    layout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(text, tipwindow);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(QFont(QStringLiteral("Tahoma"), 9));
    label->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffe0; color: black; border: 1px solid black; padding: 0px 2px; }"));
    layout->addWidget(label);
    tipwindow->move(x + 15, y + 15);
    tipwindow->show();
}

void ToolTip::hide()
{
    delete tipwindow.data();
    tipwindow = nullptr;
    label = nullptr;
}
