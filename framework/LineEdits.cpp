#include <framework/LineEdits.h>

#include <framework/Conversions.h>
#include <framework/Numbers.h>
#include <framework/Quoting.h>
#include <framework/TextInput.h>
#include <framework/Widgets.h>

#include <QMouseEvent>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>
#include <utility>

QString FieldLineEdit::content() const
{
    return inputMask().isEmpty() ? text() : digitsOf(text());
}

void FieldLineEdit::showContent(const QString& shown)
{
    if (shown != content())
        setText(shown);
    setModified(false);
    m_shownContent = content();
    // A long text shows its beginning, but an entry goes on where it was when the user comes back from another window.
    if (window()->focusWidget() != this && alignment().testFlag(Qt::AlignLeft))
        setCursorPosition(0);
}

void FieldLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    keepTabStop(*this, *event);
    const QEvent::Type type = event->type();
    if (type != QEvent::ReadOnlyChange && type != QEvent::EnabledChange && type != QEvent::PaletteChange)
        return;

    // A locked edit takes the window's background, but keeps its text at full strength.
    if (isLocked()) {
        QPalette locked = palette();
        locked.setColor(QPalette::Base, locked.color(QPalette::Active, QPalette::Window));
        locked.setColor(QPalette::Text, locked.color(QPalette::Active, QPalette::WindowText));
        if (locked != palette())
            setPalette(locked);
    } else if (type != QEvent::PaletteChange) {
        setPalette({});
    }
}

// A line may show blank while the host keeps an entry for it, which the user must be able to delete.
void FieldLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (content().isEmpty() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        setModified(true);
}

void FieldLineEdit::focusInEvent(QFocusEvent* event)
{
    // Back from another window or a menu, an entry goes on with all of its steps.
    if (!hasEntry() && (isUndoAvailable() || isRedoAvailable())) {
        const int cursor = cursorPosition();
        setText(text()); // Qt's only public way to forget the steps
        setCursorPosition(cursor);
    }
    QLineEdit::focusInEvent(event);
}

// Qt ends only an entry in which it changed the text itself, and that also when the user merely looks at another window.
void FieldLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (!endsEntry(event->reason())) {
        const QSignalBlocker quiet(this);
        QLineEdit::focusOutEvent(event);
        return;
    }
    QLineEdit::focusOutEvent(event);
    if (hasEntry() || m_lostInput)
        Q_EMIT editingFinished();
}

namespace {

constexpr int frameAndMargins = 12;
/// A figure shows at no less than this share of the font's size, which still holds a sum of amounts past a hundred trillion.
constexpr qreal smallestShare = 0.4;

QFont resized(QFont font, qreal share)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * share);
    else
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * share)));
    return font;
}

} // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : FieldLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QLineEdit::textChanged, this, &DoubleLineEdit::fitFigure);
}

QFont DoubleLineEdit::fullFont() const
{
    return m_shrunkBy == 1 ? font() : resized(font(), 1 / m_shrunkBy);
}

void DoubleLineEdit::fitFigure()
{
    const qreal room = width() - frameAndMargins;
    if (m_shrunkBy == 1 && QFontMetricsF(font()).horizontalAdvance(text()) <= room)
        return; // as nearly always, in a thousand edits
    const QFont full = fullFont();
    const auto fits = [&](qreal share) { return QFontMetricsF(resized(full, share)).horizontalAdvance(text()) <= room; };
    qreal share = 1;
    while (room > 0 && share > smallestShare && !fits(share))
        share -= 0.05; // a font's width does not shrink quite in step with its size
    if (qFuzzyCompare(share, m_shrunkBy))
        return;
    m_shrunkBy = share;
    setFont(resized(full, share));
}

void DoubleLineEdit::resizeEvent(QResizeEvent* event)
{
    FieldLineEdit::resizeEvent(event);
    fitFigure();
}

void DoubleLineEdit::showValue(double value)
{
    if (m_shownValue == value)
        return;
    m_shownValue = value;
    // An amount stored with Return keeps its text while the edit has the focus, so that typing on continues the same number.
    if (hasFocus() && !isModified() && parsedEntry() == value)
        return showContent(text());
    const QString number = textOf(value);
    const bool isZero = std::ranges::none_of(number, [](QChar character) { return character > u'0'; });
    showContent(isZero && !isLocked() ? QString() : number);
}

void DoubleLineEdit::focusOutEvent(QFocusEvent* event)
{
    FieldLineEdit::focusOutEvent(event);
    if (endsEntry(event->reason()) && !hasEntry() && m_shownValue)
        showValue(*std::exchange(m_shownValue, std::nullopt)); // formatted now
}

QString DoubleLineEdit::textOf(double value) const
{
    QString number = roundedText(value, m_decimals);
    const qsizetype firstDigit = number.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeEnd = number.contains(u'.') ? number.indexOf(u'.') : number.size();
    for (qsizetype position = wholeEnd - 3; position > firstDigit; position -= 3)
        number.insert(position, u',');
    return number;
}

EntryOutcome DoubleLineEdit::storeEntry(double& value)
{
    if (!hasEntry())
        return {};
    EntryOutcome outcome;
    if (const std::optional<double> amount = parsedEntry())
        outcome = {.stored = true, .changed = std::exchange(value, *amount) != *amount};
    else if (m_decimals == 0) // a count of days or years, an age
        outcome.problem = tr("%1 was not taken. Type a whole number.").arg(quoted(text()));
    else
        outcome.problem = tr("%1 was not taken. Type a number such as %2, below ten trillion and with at most %3 decimals.")
                              .arg(quoted(text()), textOf(m_valueKind == percentage ? 25 : 1250), QString::number(m_decimals));
    setModified(false);
    m_shownValue.reset();
    showValue(value);
    return outcome;
}

// The entry is judged as a whole. A validator would drop the offending keys, and so turn "12,5" into 125.
std::optional<double> DoubleLineEdit::parsedEntry() const
{
    static const QRegularExpression amount(QRegularExpression::anchoredPattern(
        R"((?<sign>-?\$?|\$-)(?=\.?[0-9])(?<whole>[1-9][0-9]{0,2}(?:,[0-9]{3})+|[0-9]*)(?:\.(?<fraction>[0-9]*))?)"));

    QString entry = text().trimmed();
    if (entry.isEmpty())
        return 0.0;
    if (const qsizetype point = entry.indexOf(u'.'); point > 0) // these commas cannot be decimal ones
        entry = entry.first(point).remove(u',') + entry.sliced(point);
    if (m_valueKind == percentage && entry.endsWith(u'%'))
        entry = entry.chopped(1).trimmed();
    if (entry.startsWith(u'(') && entry.endsWith(u')'))
        entry = u'-' + entry.sliced(1, entry.size() - 2);

    const QRegularExpressionMatch match = amount.match(entry);
    if (!match.hasMatch() || match.capturedLength(u"fraction") > m_decimals)
        return std::nullopt;
    bool isNumber = false;
    const double magnitude =
        QString(u'0' + match.captured(u"whole").remove(u',') + u'.' + match.captured(u"fraction") + u'0').toDouble(&isNumber);
    if (!isNumber || magnitude >= amountLimit)
        return std::nullopt;
    return match.captured(u"sign").contains(u'-') && magnitude > 0 ? -magnitude : magnitude;
}

QSize DoubleLineEdit::sizeHint() const
{
    return minimumSizeHint();
}

QSize DoubleLineEdit::minimumSizeHint() const
{
    // A layout asks a thousand edits for both hints, which change only with the font and the style. Adding up the widths of
    // "-99,999,999.99" is far quicker than laying the text out.
    if (!m_sizeHint) {
        ensurePolished();
        const QFontMetricsF metrics(fullFont());
        const qreal widest = metrics.horizontalAdvance(u'-') + 10 * metrics.horizontalAdvance(u'9') + 3 * metrics.horizontalAdvance(u',');
        m_sizeHint = QSize(qCeil(widest) + frameAndMargins, QLineEdit::minimumSizeHint().height());
    }
    return *m_sizeHint;
}

void DoubleLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizeHint.reset();
    FieldLineEdit::changeEvent(event);
}

StringLineEdit::StringLineEdit(QWidget* parent) : FieldLineEdit(parent)
{
    connect(this, &QLineEdit::inputRejected, this, [this] { m_lostInput = true; });
    connect(this, &QLineEdit::textEdited, this, &StringLineEdit::onTextEdited);
}

void StringLineEdit::showValue(const QString& value)
{
    if (m_shownValue == value)
        return;
    m_shownValue = value;
    showHeld();
}

void StringLineEdit::showHeld()
{
    const QString value = m_shownValue.value_or(QString());
    m_unshown.clear();
    if (isMasked()) {
        const MaskedEntry judged = judgeMasked(inputMask(), value);
        if (!judged.problem.isEmpty()) {
            m_unshown = tr("It holds %1, which it cannot show: it takes only digits, at most %2. An entry replaces it.")
                            .arg(quoted(value), QString::number(room()));
        }
        showAnew(digitsOf(judged.stored));
    } else {
        if (value.size() > maxLength()) {
            m_unshown = tr("It holds %1, of %2 characters, and shows only the first %3. An entry replaces them all.")
                            .arg(quoted(value), QString::number(value.size()), QString::number(maxLength()));
        }
        showAnew(cutWhole(value, maxLength()));
    }
}

void StringLineEdit::showAnew(const QString& shown)
{
    m_countryCode.clear();
    showContent(shown);
}

EntryOutcome StringLineEdit::storeEntry(QString& value, int maxLength)
{
    const QString partlyShown = isMasked() || m_unshown.isEmpty() ? QString() : m_shownValue.value_or(QString());
    EntryOutcome outcome;
    QString refusal = std::exchange(m_refusal, QString());
    if (isMasked() && hasEntry()) {
        const QString entry = entryDigits();
        const MaskedEntry judged = judgeMasked(inputMask(), entry);
        if (judged.problem.isEmpty())
            outcome = {.stored = true, .changed = std::exchange(value, judged.stored) != judged.stored};
        else
            refusal = tr("%1 was not taken: %2.").arg(quoted(entry), judged.problem);
    } else if (!isMasked() && hasEntry()) {
        const QString kept = cutWhole(text(), maxLength);
        m_lostInput = m_lostInput || kept != text();
        outcome = {.stored = true, .changed = std::exchange(value, kept) != kept};
    }
    if (outcome.stored || !refusal.isEmpty()) {
        m_shownValue.reset();
        showValue(value);
    }

    QStringList problems{refusal};
    if (std::exchange(m_lostInput, false) && (outcome.stored || refusal.isEmpty())) {
        if (isMasked())
            problems << tr("It takes only digits, at most %1, and has kept %2.").arg(QString::number(room()), quoted(text()));
        else if (outcome.stored)
            problems << tr("It takes at most %1 characters, and the rest was cut.").arg(maxLength);
        else
            problems << tr("It takes at most %1 characters, and what was typed past them was not taken.").arg(maxLength);
    }
    // Nothing is cut unseen: an entry replaces the whole of a text that the edit showed only in part.
    if (outcome.stored && !partlyShown.isEmpty()) {
        problems << tr("It held %1 characters and showed only the first %2: the entry has replaced them all.")
                        .arg(partlyShown.size())
                        .arg(cutWhole(partlyShown, QLineEdit::maxLength()).size());
    }
    problems.removeAll(QString());
    if (!outcome.stored && !problems.isEmpty() && !m_unshown.isEmpty())
        problems << m_unshown; // what the field still holds
    outcome.problem = problems.join(u' ');
    return outcome;
}

// Qt's mask overwrites in place, takes a blank for a digit and lets the cursor stray among the empty places. So it only draws the digits.
bool StringLineEdit::event(QEvent* event)
{
    if (!isMasked())
        return handleInOneLine(*event, *this, [this](QEvent& each) { return FieldLineEdit::event(&each); });
    const QEvent::Type type = event->type();
    const auto* key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool isTyped = key && !key->matches(QKeySequence::Paste);
    if (divertText(*event, *this, [this, isTyped](const QString& text) { take(text, isTyped); }))
        return true;
    if (key && key->matches(QKeySequence::Undo)) {
        startOver();
        showHeld();
    }

    const bool handled = FieldLineEdit::event(event);
    if (type != QEvent::FocusIn && type != QEvent::KeyPress && type != QEvent::MouseButtonRelease)
        return handled;
    const auto reason = type == QEvent::FocusIn ? static_cast<QFocusEvent*>(event)->reason() : Qt::NoFocusReason;
    const bool isClick = type == QEvent::MouseButtonRelease;
    if (hasFocus() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || showsPlaceholder()))
        selectAll();
    else if (!hasSelectedText())
        placeCursorAfter(digitsBefore(isClick ? cursorPositionAt(static_cast<QMouseEvent*>(event)->pos()) : cursorPosition()));
    return handled;
}

/// A phone number starts as "(000)-0000000", which is no entry of the user's: whatever is typed replaces it.
bool StringLineEdit::showsPlaceholder() const
{
    return !isModified() && text() == inputMask() && text() != content();
}

qsizetype StringLineEdit::digitsBefore(int position) const
{
    return digitsOf(displayText().left(position)).size();
}

void StringLineEdit::placeCursorAfter(qsizetype digitCount)
{
    const QString mask = inputMask();
    int position = 0;
    while (position < mask.size() && (mask[position] != u'0' || digitCount-- > 0))
        ++position;
    setCursorPosition(position);
}

void StringLineEdit::showDigits(const QString& digits, qsizetype beforeCursor)
{
    const qsizetype unseen = qMax(qsizetype(0), digits.size() - room());
    m_countryCode = digits.first(unseen);
    setText(digits.sliced(unseen));
    setModified(true);
    placeCursorAfter(qMax(qsizetype(0), beforeCursor - unseen));
}

StringLineEdit::Around StringLineEdit::around() const
{
    if (showsPlaceholder())
        return {.isWhole = true};
    const qsizetype start = digitsBefore(hasSelectedText() ? selectionStart() : cursorPosition());
    const qsizetype end = digitsBefore(hasSelectedText() ? selectionEnd() : cursorPosition());
    if (hasSelectedText() && start == 0 && end == content().size())
        return {.isWhole = true};
    return {.before = m_countryCode + content().first(start), .after = content().sliced(end)};
}

// What is typed or pasted is judged with the entry that it would make. A digit too many, or a pasted character that sets no digits
// apart, refuses that key or paste at once, and it alone: the edit keeps what it showed, and an entry in progress is stored as it
// shows, so that what shows is what the field keeps, and the refusal is named until the next entry. A refused key leaves the cursor
// where it was; a refused paste leaves the whole selected, so that what is typed next begins a new entry.
void StringLineEdit::take(const QString& text, bool isTyped)
{
    const QString digits = digitsOf(text);
    const Around place = around();
    const MaskedEntry judged = judgeMasked(inputMask(), isTyped ? digits : text, place.before, place.after);
    if (!judged.problem.isEmpty()) {
        m_refusal = tr("%1 was not taken: %2.").arg(quoted(text), judged.problem);
        const qsizetype cursor = digitsBefore(cursorPosition());
        Q_EMIT editingFinished();
        if (isTyped)
            placeCursorAfter(qMin(cursor, content().size()));
        else
            selectAll();
        return;
    }
    if (!digits.isEmpty()) {
        if (place.isWhole)
            startOver();
        showDigits(place.before + digits + place.after, place.before.size() + digits.size());
    }
    if (std::ranges::any_of(text, [](QChar character) { return character > u'9' && character.isLetterOrNumber(); }))
        m_lostInput = true; // typed: a blank or a dash only sets digits apart
}

void StringLineEdit::startOver()
{
    m_lostInput = false;
    m_refusal.clear();
}

void StringLineEdit::onTextEdited()
{
    if (content().size() < qMin(2, maxLength()))
        startOver();
    if (!isMasked())
        return;
    // A deletion closes its gap, and the number goes on from what showed.
    m_countryCode.clear();
    showDigits(content(), digitsBefore(cursorPosition()));
}
