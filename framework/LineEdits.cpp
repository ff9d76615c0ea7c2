#include <framework/LineEdits.h>

#include <framework/Numbers.h>
#include <framework/TextChecks.h>

#include <QEvent>
#include <QRegularExpression>
#include <QtMath>

#include <utility>

namespace {

QString withThousandsSeparators(QString number)
{
    const qsizetype firstDigit = number.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeEnd = number.contains(u'.') ? number.indexOf(u'.') : number.size();
    for (qsizetype position = wholeEnd - 3; position > firstDigit; position -= 3)
        number.insert(position, u',');
    return number;
}

} // namespace

void FieldLineEdit::showText(const QString& text)
{
    if (isModified() || text != this->text()) {
        setText(text);
        if (!hasFocus() && alignment().testFlag(Qt::AlignLeft))
            setCursorPosition(0); // a long text shows its beginning
    }
    m_shownText = this->text();
}

void FieldLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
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

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : FieldLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DoubleLineEdit::showValue(double value)
{
    if (m_shownValue == value)
        return;
    m_shownValue = value;
    const QString number = roundedText(value, m_decimals);
    showText(number.toDouble() == 0 && !isLocked() ? QString() : withThousandsSeparators(number));
}

bool DoubleLineEdit::storeEntry(double& value)
{
    if (!hasEntry())
        return false;
    const double before = std::exchange(value, parsedEntry().value_or(value));
    m_shownValue.reset();
    showValue(value);
    return value != before;
}

// The entry is judged as a whole. A validator would drop the offending keys, and so turn "12,5" into 125.
std::optional<double> DoubleLineEdit::parsedEntry() const
{
    static const QRegularExpression amount(QRegularExpression::anchoredPattern(
        R"((?<sign>-?\$?|\$-)(?=\.?[0-9])(?<whole>[1-9][0-9]{0,2}(?:,[0-9]{3})+|[0-9]*)(?:\.(?<fraction>[0-9]*))?)"));

    QString entry = text().trimmed();
    if (entry.isEmpty())
        return 0.0;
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
    // Adding up the widths of "-99,999,999.99" is far quicker than laying the text out, in a thousand edits.
    constexpr int frameAndMargins = 12;
    const QFontMetricsF metrics(font());
    const qreal widest = metrics.horizontalAdvance(u'-') + 10 * metrics.horizontalAdvance(u'9') + 3 * metrics.horizontalAdvance(u',');
    return {qCeil(widest) + frameAndMargins, QLineEdit::minimumSizeHint().height()};
}

void StringLineEdit::showValue(const QString& value)
{
    if (m_shownValue == value)
        return;
    m_shownValue = value;
    showText(value);
}

bool StringLineEdit::storeEntry(QString& value, int maxLength)
{
    if (!hasEntry())
        return false;
    QString kept = text().left(maxLength);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1); // half a character
    const QString before = std::exchange(value, kept);
    m_shownValue.reset();
    showValue(value);
    return value != before;
}

// A mask fills the edit with unseen blanks. Typing that began among them would run out of room and lose its last digits.
void StringLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    FieldLineEdit::mouseReleaseEvent(event);
    if (inputMask().isEmpty() || hasSelectedText())
        return;
    static const QRegularExpression digit("[0-9]");
    const auto endOfEntry = ChkPhoneStrHasSomething(text()) ? static_cast<int>(displayText().lastIndexOf(digit)) + 1 : 0;
    setCursorPosition(qMin(cursorPosition(), endOfEntry));
}
