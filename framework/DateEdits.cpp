#include <framework/DateEdits.h>

#include <framework/Clock.h>
#include <framework/Conversions.h>
#include <framework/Dates.h>
#include <framework/Quoting.h>
#include <framework/TextInput.h>
#include <framework/Widgets.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace {

/// Paints a calendar's days as its own delegate does, but in the digits 0 to 9: Qt writes their numbers with the locale of the view,
/// which also names the days of the week.
class DaysInDigits : public QAbstractItemDelegate
{
public:
    explicit DaysInDigits(QAbstractItemView& days) : QAbstractItemDelegate(&days), m_own(*days.itemDelegate())
    {
        days.setItemDelegate(this);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_own.paint(painter, inDigits(option), index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return m_own.sizeHint(inDigits(option), index);
    }

private:
    static QStyleOptionViewItem inDigits(const QStyleOptionViewItem& option)
    {
        QStyleOptionViewItem digits(option);
        digits.locale = QLocale::c();
        return digits;
    }

    QAbstractItemDelegate& m_own;
};

/// A calendar would take its edit's locale, which is there for the digits alone. It names its months and days in the desktop's
/// language as it stands at each opening, and shows its days and its year, which can be typed, in the digits of the edit.
void speakTheDesktopsLanguage(QCalendarWidget& calendar)
{
    if (!calendar.testAttribute(Qt::WA_SetLocale)) { // its first opening
        if (auto* year = calendar.findChild<QSpinBox*>())
            year->setLocale(QLocale::c());
        if (auto* days = calendar.findChild<QAbstractItemView*>())
            new DaysInDigits(*days);
    }
    calendar.setLocale(QLocale());
}

} // namespace

template <class Editor> OptionalDateEditor<Editor>::OptionalDateEditor(const QString& format, QWidget* parent) : Editor(parent)
{
    // The same digits in every language, as the amounts have: the sections are read as 0 to 9, and a date is typed so.
    this->setLocale(QLocale::c());
    this->setDisplayFormat(format);
    // On the wall clock, where every time exists. The day before the range stands for "no date", so that every day of it shows.
    this->setTimeSpec(Qt::UTC);
    this->setDateTimeRange(wallClock(noDate(), {0, 0}), wallClock(DateRange::last(), QTime(23, 59, 59, 999)));
    this->setSpecialValueText(QStringLiteral(" ")); // an empty text would switch the feature off
    setTabStop(*this);
    setValue({}, {});
    this->lineEdit()->installEventFilter(this);
    // All other input is diverted, so this is a cut or a deletion.
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, &OptionalDateEditor::clear);
}

template <class Editor> void OptionalDateEditor<Editor>::setValue(QDate date, QTime time)
{
    if (!date.isValid())
        this->setDateTime(this->minimumDateTime());
    else if constexpr (std::is_same_v<Editor, QDateEdit>)
        this->setDate(date); // it works in UTC, where a local midnight can be the day before
    else
        this->setDateTime(wallClock(date, time));
    if (this->hasFocus())
        this->selectAll();
}

template <class Editor> void OptionalDateEditor<Editor>::showDate(QDate date, QTime time)
{
    const QSignalBlocker quiet(this);
    dropTyping();
    setValue(date, time);
}

template <class Editor> void OptionalDateEditor<Editor>::enter(QDate date, QTime time)
{
    const bool isSameTime = std::is_same_v<Editor, QDateEdit> || time == this->time();
    if (date.isValid() ? date == this->date() && isSameTime : !hasDate())
        reentered();
    else
        setValue(date, time);
}

template <class Editor> void OptionalDateEditor<Editor>::clear()
{
    dropTyping();
    enter({}, {});
}

template <class Editor> void OptionalDateEditor<Editor>::stepBy(int steps)
{
    if (!finishTyping())
        return;
    if (hasDate())
        Editor::stepBy(steps);
    else
        this->setDate(Clock::today());
}

template <class Editor> void OptionalDateEditor<Editor>::changeEvent(QEvent* event)
{
    Editor::changeEvent(event);
    keepTabStop(*this, *event); // a read-only date takes no typing, so Tab passes over it
}

template <class Editor> bool OptionalDateEditor<Editor>::event(QEvent* event)
{
    return divertText(*event, *this->lineEdit(), [this](const QString& text) { type(text); }) || Editor::event(event);
}

/// Watches the inner line edit and the calendar. The click that brings the focus selects the whole date; a later one picks a section.
template <class Editor> bool OptionalDateEditor<Editor>::eventFilter(QObject* watched, QEvent* event)
{
    const bool inText = watched == this->lineEdit();
    if (inText && event->type() == QEvent::MouseButtonPress)
        finishTyping();
    if (event->type() != (inText ? QEvent::MouseButtonRelease : QEvent::KeyPress))
        return Editor::eventFilter(watched, event);
    if (std::exchange(m_focusedByClick, false))
        this->selectAll();
    return divertText(*event, *this->lineEdit(), [this, inText](const QString& text) {
        if (!inText)
            this->calendarWidget()->window()->close(); // it would read the keys day first
        type(text);
    });
}

template <class Editor> void OptionalDateEditor<Editor>::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (this->isReadOnly() || isModifierKey(key)) {
        event->ignore();
    } else if (key == Qt::Key_Backspace && (m_typing || (this->hasFocus() && pickedSection()))) {
        erase();
    } else if (m_typing && key == Qt::Key_Escape) {
        dropTyping();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        clear();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) { // Qt would announce even an untouched date as changed
        finishTyping();
        this->selectAll();
        event->ignore();
        Q_EMIT this->editingFinished();
    } else if (!m_typing) {
        Editor::keyPressEvent(event);
    } else if (const int cursor = this->lineEdit()->cursorPosition(); finishTyping()) {
        this->lineEdit()->setCursorPosition(cursor);
        Editor::keyPressEvent(event);
    }
}

template <class Editor> std::optional<int> OptionalDateEditor<Editor>::pickedSection() const
{
    const QLineEdit& edit = *this->lineEdit();
    if (!hasDate() || edit.selectedText() == edit.text())
        return std::nullopt;
    // A selection may begin with the separator in front of its section.
    const QString before =
        edit.text().left(edit.hasSelectedText() ? qMin(edit.selectionStart() + 1, edit.selectionEnd() - 1) : edit.cursorPosition());
    return before.size() - digitsOf(before).size(); // each separator ends one
}

template <class Editor> void OptionalDateEditor<Editor>::type(const QString& text)
{
    if (m_typing && m_typing->isWhole() && !digitsOf(text).isEmpty())
        finishTyping(); // what follows a whole date must be another
    if (!m_typing && text.trimmed().isEmpty())
        return;
    if (!m_typing)
        m_typing.emplace(this->displayFormat(), this->text(), pickedSection());
    m_typing->keys += text;
    // A whole date counts at once, but Backspace may still correct it.
    if (m_typing->isWhole())
        enter(m_typing->date(), m_typing->time());
    showTyping();
}

template <class Editor> void OptionalDateEditor<Editor>::erase()
{
    const QLineEdit& edit = *this->lineEdit();
    if (!m_typing)
        m_typing =
            TypedDate::upTo(this->displayFormat(), edit.text(), edit.hasSelectedText() ? edit.selectionEnd() : edit.cursorPosition());
    m_typing->erase();
    showTyping();
}

template <class Editor> void OptionalDateEditor<Editor>::showTyping()
{
    if (!m_typing)
        return;
    const auto [text, cursor] = m_typing->textAndCursor();
    const QSignalBlocker quiet(this->lineEdit());
    this->lineEdit()->setText(text);
    this->lineEdit()->setCursorPosition(cursor);
}

template <class Editor> bool OptionalDateEditor<Editor>::finishTyping()
{
    if (!m_typing)
        return true;
    const TypedDate typed = *m_typing;
    const QString shown = this->text();
    dropTyping();
    if (typed.isReal() || (typed.keys.isEmpty() && digitsOf(shown).isEmpty())) {
        enter(typed.date(), typed.time());
        return true;
    }
    refused(QObject::tr("%1 is not a whole, real date (%2). It is left %3.")
                .arg(quoted(typed.keys.isEmpty() ? shown : typed.keys), this->displayFormat().toLower(),
                     hasDate() ? QObject::tr("at %1").arg(this->text()) : QObject::tr("empty")));
    return false;
}

template <class Editor> void OptionalDateEditor<Editor>::dropTyping()
{
    if (!m_typing)
        return;
    m_typing.reset();
    const QSignalBlocker quiet(this->lineEdit());
    this->lineEdit()->setText(hasDate() ? this->textFromDateTime(this->dateTime()) : this->specialValueText());
    this->selectAll();
}

template <class Editor> QValidator::State OptionalDateEditor<Editor>::validate(QString& text, int& position) const
{
    return m_typing ? QValidator::Intermediate : Editor::validate(text, position);
}

template <class Editor> void OptionalDateEditor<Editor>::mousePressEvent(QMouseEvent* event)
{
    finishTyping();
    m_focusedByClick = false;
    if (this->calendarPopup())
        speakTheDesktopsLanguage(*this->calendarWidget()); // before it opens, and takes its size
    Editor::mousePressEvent(event);
    if (!this->calendarPopup() || !QApplication::activePopupWidget())
        return;
    if (QWidget* days = this->calendarWidget()->focusProxy())
        days->installEventFilter(this);
    QCalendarWidget& calendar = *this->calendarWidget();
    const QSignalBlocker quiet(calendar);        // opening the calendar chooses nothing
    calendar.setMinimumDate(DateRange::first()); // the editor's own first day is "no date"
    if (!hasDate())
        calendar.setSelectedDate(Clock::today());
}

/// The wheel scrolls the page, and never changes an entry.
template <class Editor> void OptionalDateEditor<Editor>::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

template <class Editor> void OptionalDateEditor<Editor>::focusInEvent(QFocusEvent* event)
{
    Editor::focusInEvent(event);
    m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    if (m_typing)
        showTyping(); // back from another window, where the date waited
    else
        this->selectAll();
}

template <class Editor> void OptionalDateEditor<Editor>::focusOutEvent(QFocusEvent* event)
{
    if (endsEntry(event->reason()))
        finishTyping();
    Editor::focusOutEvent(event); // shows the date that it holds
    showTyping();
}

/// Tab leaves the date as it leaves any other entry; the arrow keys move between its sections.
template <class Editor> bool OptionalDateEditor<Editor>::focusNextPrevChild(bool next)
{
    finishTyping();
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

template class OptionalDateEditor<QDateEdit>;
template class OptionalDateEditor<QDateTimeEdit>;

StyledDateEdit::StyledDateEdit(QWidget* parent) : OptionalDateEditor(QStringLiteral("yyyy/MM/dd"), parent) {}

void StyledDateEdit::showValue(QDate value)
{
    if (value != this->value())
        showDate(value, {});
}

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent) : OptionalDateEditor(QStringLiteral("yyyy/MM/dd HH:mm:ss"), parent) {}

void StyledDateTimeEdit::showValue(const QDateTime& value)
{
    // Qt drops what it does not show as soon as the cursor moves, and would announce that as a change.
    const QDateTime shown = wallClock(value).addMSecs(-value.time().msec());
    if (shown != this->value())
        showDate(shown.date(), shown.time());
}
