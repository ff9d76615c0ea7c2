#include <framework/Widgets.h>

#include <framework/Tables.h>

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include <array>

namespace {

constexpr const char* markName = "entryMark";
/// The width of the mark's frame, and of the room that it leaves along the edge for a style's focus frame while its editor has the focus.
constexpr int frameWidth = 2;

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
        else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }

    // While the editor has the focus, the mark lies within the style's focus frame along the editor's edge, which then shows as on any
    // other editor.
    void paintEvent(QPaintEvent*) override
    {
        const QRect marked = parentWidget()->hasFocus() ? rect().marginsRemoved(QMargins(1, 1, 1, 1) * frameWidth) : rect();
        const QColor colour = markColour(palette());
        QColor tint = colour;
        tint.setAlphaF(0.15F);
        QPainter painter(this);
        painter.fillRect(marked, tint);
        painter.setPen(colour);
        for (int ring = 0; ring < frameWidth; ++ring)
            painter.drawRect(marked.adjusted(ring, ring, -1 - ring, -1 - ring));
    }

private:
    QString m_ownToolTip;
    QString m_ownDescription;
};

/// Whether the widget takes entries, or, `evenDisabled`, would take them once enabled. Each of the two is called from one place only,
/// where it is inlined, for a refresh asks it of every text edit.
template <bool evenDisabled> bool takes(const QWidget& widget)
{
    if (!evenDisabled && widget.testAttribute(Qt::WA_ForceDisabled))
        return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return !edit->isReadOnly();
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(&widget))
        return !date->isReadOnly();
    return qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

/// Whether the widget acts as it is pressed, as a push button does, so that a keyboard alone must reach it.
bool acts(const QWidget& widget)
{
    return qobject_cast<const QPushButton*>(&widget) != nullptr;
}

} // namespace

bool takesEntries(const QWidget& widget)
{
    return takes<false>(widget);
}

bool isTabStop(const QWidget& widget)
{
    return takesEntries(widget) || (acts(widget) && !widget.testAttribute(Qt::WA_ForceDisabled));
}

void setTabStop(QWidget& widget, bool isStop)
{
    if (isStop && (takes<true>(widget) || acts(widget)))
        widget.setFocusPolicy(Qt::StrongFocus);   // not the wheel, which scrolls the page over a list
    else if (widget.focusPolicy() != Qt::NoFocus) // a tab widget, by Tab alone, would take a click on its page's background
        widget.setFocusPolicy(widget.focusPolicy() & Qt::ClickFocus ? Qt::ClickFocus : Qt::NoFocus);
}

void keepTabStop(QWidget& editor, const QEvent& change)
{
    if (change.type() == QEvent::ReadOnlyChange)
        setTabStop(editor);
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

template <class Editors> QString markUnoffered(const Editors& editors, int value, Choices choices)
{
    if (std::empty(editors) || (choices.offers(value) && !isMarked(*std::begin(editors))))
        return {}; // as on nearly every refresh
    const QWidget& first = **std::begin(editors);
    QString held;
    if (!choices.offers(value)) {
        held = qobject_cast<const QAbstractButton*>(&first)
                   ? QObject::tr("It holds %1, which none of its buttons stands for. A choice replaces it.").arg(value)
                   : QObject::tr("It holds %1, which is no item of its list. A choice replaces it.").arg(value);
        if (isMarked(&first) && first.accessibleDescription() == held)
            return {};
    }
    for (QWidget* editor : editors) {
        if (held.isEmpty())
            unmarkEntry(editor); // a list or a question refuses nothing, so its only mark is this one
        else
            markEntry(editor, {.problem = held});
    }
    return held;
}

template QString markUnoffered(const std::array<QWidget*, 1>& editors, int value, Choices choices);
template QString markUnoffered(const QList<QAbstractButton*>& editors, int value, Choices choices);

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
    setTabStop(*this);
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

void CT1ComboBox::showValue(int value)
{
    const int shown = itemOf(value); // blank where no item stands for the value
    if (shown == currentIndex())
        return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(shown);
}

int CT1ComboBox::itemOf(int value) const
{
    const qint64 item = qint64{value} - m_first;
    return item >= 0 && item < count() ? static_cast<int>(item) : -1;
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
