#include <host/StatusLine.h>

#include <QPainter>

namespace {

constexpr QMargins margins(6, 0, 20, 0); // clear of the size grip
const QString separator = QStringLiteral(" · ");

/// What there is to say, without the advice that follows its first sentence.
QString firstSentence(const QString& text)
{
    const qsizetype end = text.indexOf(QStringLiteral(". "));
    return end < 0 ? text : text.first(end + 1);
}

/// The name without what it shares with the one before it, up to a comma: "…, row 2: Income" after "…, row 3: Income" is "row 2: Income".
QString withoutSharedStart(const QString& name, const QString& before)
{
    const QLatin1StringView comma(", ");
    qsizetype shared = 0;
    for (qsizetype end = name.indexOf(comma); end >= 0 && before.startsWith(QStringView(name).first(end + comma.size()));
         end = name.indexOf(comma, end + comma.size()))
        shared = end + comma.size();
    return name.sliced(shared);
}

} // namespace

Notice::Notice(const QString& name, const QString& text) : name(name.simplified()), text(text)
{
    while (this->name.endsWith(u':') || this->name.endsWith(u'.') || this->name.endsWith(u'?'))
        this->name.chop(1);
}

QString Notice::line() const
{
    return name.isEmpty() ? text : name + ": " + text;
}

QString refusedCount(qsizetype count)
{
    return count == 1 ? StatusLine::tr("1 entry is not as typed") : StatusLine::tr("%1 entries are not as typed").arg(count);
}

void StatusLine::showNotices(const Notice& latest, const QList<Notice>& refused)
{
    m_notices = latest.text.isEmpty() ? refused : QList{latest} + refused;
    m_refusedCount = refused.size();
    const QStringList whole = parts([](const QString& name) { return name; }, Detail::Whole);
    showMessage(whole.join(separator));
    QString tip;
    for (const QString& part : whole)
        tip += "<p>" + part.toHtmlEscaped() + "</p>";
    setToolTip(tip);
}

// The refusals after the latest are named only: what they say stands in their editors' tool tips, and the names let them be found.
// Short of the whole, a name leaves out the start that it shares with the one before it, such as the caption of a table.
QStringList StatusLine::parts(const std::function<QString(const QString&)>& shown, Detail detail) const
{
    QStringList parts;
    const qsizetype latestRefusal = m_notices.size() - m_refusedCount;
    for (qsizetype index = 0; index < m_notices.size(); ++index) {
        const Notice& notice = m_notices[index];
        const QString name =
            detail == Detail::Whole || index == 0 ? notice.name : withoutSharedStart(notice.name, m_notices[index - 1].name);
        if (detail != Detail::Whole && index > latestRefusal && !name.isEmpty())
            parts << shown(name);
        else
            parts << Notice(shown(name), detail == Detail::Gist ? firstSentence(notice.text) : notice.text).line();
    }
    if (m_refusedCount > 0)
        parts[latestRefusal].prepend(refusedCount(m_refusedCount) + " — ");
    return parts;
}

// Where the whole does not fit, each part keeps the first sentence of what it says. Where that does not fit either, a name longer than
// half the line loses the middle of its caption, but not the row and column of a table's cell that end it, and the older refusals trail
// off at the end.
QString StatusLine::shownLine() const
{
    const int width = (rect() - margins).width();
    const QFontMetrics metrics = fontMetrics();
    for (const Detail detail : {Detail::Brief, Detail::Gist}) {
        if (const QString line = parts([](const QString& name) { return name; }, detail).join(separator);
            metrics.horizontalAdvance(line) <= width)
            return line;
    }
    const auto fitting = [&](const QString& name) {
        const int room = width / 2;
        if (metrics.horizontalAdvance(name) <= room)
            return name;
        const qsizetype cellStart = name.lastIndexOf(QStringLiteral(", row "));
        const QString cell = cellStart < 0 ? QString() : name.sliced(cellStart);
        return metrics.elidedText(name.first(name.size() - cell.size()), Qt::ElideMiddle, room - metrics.horizontalAdvance(cell)) + cell;
    };
    return metrics.elidedText(parts(fitting, Detail::Gist).join(separator), Qt::ElideRight, width);
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter(this).drawText(rect() - margins, Qt::AlignVCenter | Qt::TextSingleLine, shownLine());
}
