#include <framework/Widgets.h>

#include <framework/Tables.h>

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QWheelEvent>

namespace {

constexpr const char* markName = "entryMark";

// The strength of the palette's highlight, which stands out from every background, but red, so that a mark is never taken for the
// focus or a selection. The active colour, so that the mark does not fade while another window has the focus.
QColor markColour(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    constexpr int leastSaturation = 160; // a grey highlight gives no hue to speak of
    return QColor::fromHsv(0, qMax(highlight.hsvSaturation(), leastSaturation), highlight.value());
}

/// Lies over its editor, lets every click through, and keeps what the mark hides of the editor's own texts.
class EntryMark : public QWidget
{
public:
    explicit EntryMark(QWidget* editor)
        : QWidget(editor), m_ownToolTip(editor->toolTip()), m_ownDescription(editor->accessibleDescription())
    {
        setObjectName(markName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(editor->rect());
        editor->installEventFilter(this);
        show();
    }

    static EntryMark* of(const QWidget& editor)
    {
        return static_cast<EntryMark*>(editor.findChild<QWidget*>(markName, Qt::FindDirectChildrenOnly));
    }

    void say(const QString& problem)
    {
        raise();
        parentWidget()->setToolTip("<qt>" + problem.toHtmlEscaped() +
                                   "</qt>"); // a rich text wraps, and a paragraph would end in a blank line
        parentWidget()->setAccessibleDescription(problem);
    }

    const QString& ownDescription() const { return m_ownDescription; }

    void remove()
    {
        parentWidget()->setToolTip(m_ownToolTip);
        parentWidget()->setAccessibleDescription(m_ownDescription);
        delete this;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        const QColor colour = markColour(palette());
        QColor tint = colour;
        tint.setAlphaF(0.15F);
        QPainter painter(this);
        painter.fillRect(rect(), tint);
        painter.setPen(colour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

private:
    QString m_ownToolTip;
    QString m_ownDescription;
};

} // namespace

bool takesEntries(const QWidget& widget)
{
    if (widget.testAttribute(Qt::WA_ForceDisabled))
        return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return !edit->isReadOnly();
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(&widget))
        return !date->isReadOnly();
    return qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

void setTabStop(QWidget& widget, bool isStop)
{
    if (isStop && takesEntries(widget))
        widget.setFocusPolicy(Qt::StrongFocus);   // not the wheel, which scrolls the page over a list
    else if (widget.focusPolicy() != Qt::NoFocus) // a tab widget, by Tab alone, would take a click on its page's background
        widget.setFocusPolicy(widget.focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus);
}

void markEntry(QObject* editor, const EntryOutcome& outcome)
{
    auto* widget = qobject_cast<QWidget*>(editor);
    if (!widget)
        return;
    if (!outcome.problem.isEmpty()) {
        EntryMark* mark = EntryMark::of(*widget);
        (mark ? mark : new EntryMark(widget))->say(outcome.problem);
    } else if (outcome.stored) {
        unmarkEntry(widget);
    }
}

void unmarkEntry(QWidget* editor)
{
    if (EntryMark* mark = EntryMark::of(*editor))
        mark->remove();
}

bool isMarked(const QWidget* editor)
{
    return EntryMark::of(*editor) != nullptr;
}

QString entryName(const QWidget& editor)
{
    const auto* button = qobject_cast<const QRadioButton*>(&editor);
    if (!button || !button->group())
        return editor.accessibleName();
    const EntryMark* mark = EntryMark::of(editor);
    if (const QString& question = mark ? mark->ownDescription() : editor.accessibleDescription(); !question.isEmpty())
        return question;
    QStringList answers;
    for (const QAbstractButton* answer : button->group()->buttons())
        answers << (answer->text().isEmpty() ? answer->accessibleName() : answer->text());
    return answers.join(QStringLiteral(" / "));
}

QString showText(StringLineEdit& edit, const QString& value)
{
    const QString before = edit.unshown();
    edit.showValue(value);
    const QString& unshown = edit.unshown();
    if (unshown == before && (unshown.isEmpty() || isMarked(&edit)))
        return {}; // as it was, or marked by an entry that it refused since
    if (unshown.isEmpty()) {
        unmarkEntry(&edit);
        return {};
    }
    markEntry(&edit, {.problem = unshown});
    return unshown;
}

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
    const int shown = index >= 0 && index < count() ? index : -1; // blank: no item stands for the value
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
