#include <framework/Widgets.h>

#include <framework/Tables.h>

#include <QPainter>
#include <QWheelEvent>

void StyledCheckBox::showValue(bool ticked)
{
    if (ticked == isChecked())
        return;
    const QSignalBlocker quiet(this);
    setChecked(ticked);
}

// By the time of `activated` the host may have shown another item than the new one, which is then no choice of the user's.
CT1ComboBox::CT1ComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { m_choiceIsNew = true; });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!std::exchange(m_choiceIsNew, false))
            Q_EMIT reentered(index);
    });
}

void CT1ComboBox::LoadProvs()
{
    clear();
    for (const ListRecord& province : Global_Provs_Info.records)
        addItem(province.name);
}

void CT1ComboBox::LoadCurrency()
{
    clear();
    for (const ListRecord& currency : Global_Currency_Info.records) {
        addItem(currency.code);
        setItemData(currency.index, currency.name, Qt::ToolTipRole);
    }
}

void CT1ComboBox::showPopup()
{
    m_choiceIsNew = false;
    QComboBox::showPopup();
}

void CT1ComboBox::showValue(int index)
{
    const int shown = index >= 0 && index < count() ? index : 0;
    if (shown == currentIndex())
        return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(shown);
}

/// The wheel scrolls the page, and never changes an entry.
void CT1ComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void UnderlineLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QColor faint = palette().color(QPalette::WindowText);
    faint.setAlphaF(0.45F);
    QPainter painter(this);
    painter.setPen(QPen(faint, 1, Qt::DotLine));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}
