#pragma once

#include <framework/DateEdits.h>
#include <framework/LineEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

class KELVRA_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    /// Emits no signal.
    void showValue(bool ticked);
};

/// A list of provinces or currencies. An item's index is that of its record in the table.
class KELVRA_EXPORT CT1ComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum class List { Provinces, Currencies };

    explicit CT1ComboBox(QWidget* parent = nullptr);

    void LoadProvs();
    void LoadCurrency();
    /// Emits no signal. An index outside the list shows as item 0.
    void showValue(int index);
    void showPopup() override;

    List m_list = List::Provinces; ///< what the page loads when it binds the box

Q_SIGNALS:
    /// The user has chosen the item that was shown.
    void reentered(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_choiceIsNew = false;
};

/// The description of a printed line, with a dotted rule that leads the eye to its amount.
class KELVRA_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
