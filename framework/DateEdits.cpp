#include <framework/DateEdits.h>

#include <framework/Clock.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

/// How the display formats spell a section; its length is the number of digits.
QString tokenOf(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::YearSection: return QStringLiteral("yyyy");
    case QDateTimeEdit::MonthSection: return QStringLiteral("MM");
    case QDateTimeEdit::DaySection: return QStringLiteral("dd");
    case QDateTimeEdit::HourSection: return QStringLiteral("HH");
    case QDateTimeEdit::MinuteSection: return QStringLiteral("mm");
    default: return QStringLiteral("ss");
    }
}

} // namespace

template <class Editor> OptionalDateEditor<Editor>::OptionalDateEditor(const QString& format, QWidget* parent) : Editor(parent)
{
    this->setDisplayFormat(format);
    this->setSpecialValueText(QStringLiteral(" ")); // an empty text would switch the feature off
    this->setFocusPolicy(Qt::StrongFocus);
    this->setDateTime(this->minimumDateTime());
}

template <class Editor> void OptionalDateEditor<Editor>::showDateTime(const QDateTime& time)
{
    const QSignalBlocker quiet(this);
    dropTyping();
    this->setDateTime(time.isValid() ? time : this->minimumDateTime());
}

template <class Editor> void OptionalDateEditor<Editor>::clear()
{
    dropTyping();
    this->setDateTime(this->minimumDateTime());
}

template <class Editor> void OptionalDateEditor<Editor>::stepBy(int steps)
{
    finishTyping();
    if (hasDate())
        Editor::stepBy(steps);
    else
        this->setDate(Clock::today());
}

template <class Editor> void OptionalDateEditor<Editor>::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool isText = !event->text().isEmpty() && event->text().front().isPrint() && !event->modifiers().testFlag(Qt::ControlModifier);
    const bool isModifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;

    if (this->isReadOnly() || isModifier) {
        event->ignore();
    } else if (isText || event->matches(QKeySequence::Paste)) {
        const QString text = isText ? event->text() : QApplication::clipboard()->text();
        for (const QChar character : text)
            type(character);
    } else if (m_typing && key == Qt::Key_Backspace) {
        eraseLastDigit();
    } else if (m_typing && key == Qt::Key_Escape) {
        dropTyping();
    } else if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        clear();
    } else {
        finishTyping();
        Editor::keyPressEvent(event);
    }
}

template <class Editor> void OptionalDateEditor<Editor>::type(QChar character)
{
    const bool isDigit = character >= u'0' && character <= u'9';
    if (!m_typing) {
        if (!isDigit)
            return;
        Typing fresh;
        for (int section = 0; section < this->sectionCount(); ++section)
            fresh.sections << (hasDate() ? this->dateTime().toString(tokenOf(this->sectionAt(section))) : QString());
        if (hasDate() && this->lineEdit()->selectionStart() != 0)
            fresh.current = qMax(this->currentSectionIndex(), 0);
        m_typing = fresh;
    }

    Typing& typing = *m_typing;
    QString& digits = typing.sections[typing.current];
    if (isDigit) {
        digits = (typing.begun ? digits : QString()) + character;
        typing.begun = true;
    }
    // A full section moves on by itself, and a separator ends a short one: "20250304" and "2025/3/4" are the same date.
    if (typing.begun && (!isDigit || digits.size() >= tokenOf(this->sectionAt(typing.current)).size())) {
        ++typing.current;
        typing.begun = false;
    }
    if (typing.current < this->sectionCount())
        showTyping(typing);
    else
        finishTyping();
}

template <class Editor> void OptionalDateEditor<Editor>::eraseLastDigit()
{
    if (!m_typing)
        return;
    Typing& typing = *m_typing;
    if ((!typing.begun || typing.sections[typing.current].isEmpty()) && typing.current > 0)
        --typing.current;
    typing.sections[typing.current].chop(1);
    typing.begun = true;
    showTyping(typing);
}

template <class Editor> void OptionalDateEditor<Editor>::showTyping(const Typing& typing)
{
    QString text = this->displayFormat();
    qsizetype cursor = 0;
    for (int section = 0; section < this->sectionCount(); ++section) {
        const QString token = tokenOf(this->sectionAt(section));
        if (section == typing.current)
            cursor = text.indexOf(token) + (typing.begun ? typing.sections[section].size() : 0);
        text.replace(token, typing.sections[section].leftJustified(token.size(), u'_'));
    }
    const QSignalBlocker quiet(this->lineEdit());
    this->lineEdit()->setText(text);
    this->lineEdit()->setCursorPosition(static_cast<int>(cursor));
}

template <class Editor> void OptionalDateEditor<Editor>::finishTyping()
{
    if (!m_typing)
        return;
    const QStringList sections = m_typing->sections;
    const auto typed = [&](QDateTimeEdit::Section wanted) {
        for (int section = 0; section < this->sectionCount(); ++section) {
            if (this->sectionAt(section) == wanted)
                return sections[section].toInt();
        }
        return 0;
    };
    const QDate date(typed(Editor::YearSection), typed(Editor::MonthSection), typed(Editor::DaySection));
    const QTime time(typed(Editor::HourSection), typed(Editor::MinuteSection), typed(Editor::SecondSection));

    dropTyping();
    if (date > this->minimumDate() && time.isValid())
        this->setDateTime(QDateTime(date, time));
    if (hasDate())
        this->setCurrentSectionIndex(0);
}

template <class Editor> void OptionalDateEditor<Editor>::dropTyping()
{
    if (!m_typing)
        return;
    m_typing.reset();
    const QSignalBlocker quiet(this->lineEdit());
    this->lineEdit()->setText(hasDate() ? this->textFromDateTime(this->dateTime()) : this->specialValueText());
}

template <class Editor> QValidator::State OptionalDateEditor<Editor>::validate(QString& text, int& position) const
{
    return m_typing ? QValidator::Intermediate : Editor::validate(text, position);
}

template <class Editor> void OptionalDateEditor<Editor>::mousePressEvent(QMouseEvent* event)
{
    finishTyping();
    Editor::mousePressEvent(event);
    if (!hasDate() && this->calendarPopup() && QApplication::activePopupWidget()) {
        const QSignalBlocker quiet(this->calendarWidget()); // opening the calendar chooses nothing
        this->calendarWidget()->setSelectedDate(Clock::today());
    }
}

/// The wheel scrolls the page, and never changes an entry.
template <class Editor> void OptionalDateEditor<Editor>::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

template <class Editor> void OptionalDateEditor<Editor>::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    Editor::focusOutEvent(event);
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
        showDateTime(value.startOfDay());
}

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent) : OptionalDateEditor(QStringLiteral("yyyy/MM/dd HH:mm:ss"), parent) {}

void StyledDateTimeEdit::showValue(const QDateTime& value)
{
    if (value != this->value())
        showDateTime(value);
}
