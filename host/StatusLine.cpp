#include <host/StatusLine.h>

#include <QPainter>

#include <algorithm>

#include <functional>

namespace {

constexpr QMargins margins(6, 0, 20, 0); // clear of the size grip
const QString separator = QStringLiteral(" · ");
const QString cellStart = QStringLiteral(", row ");

/// The remark without the explanation that follows what it says: the last sentence, which holds no sentence's end, while the quoted
/// values before it may.
QString withoutExplanation(const QString& text)
{
    const qsizetype end = text.lastIndexOf(QStringLiteral(". "));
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

/// The name with its caption in `room`, cut in the middle: the row and column of a table's cell, which end it, stay whole.
QString withCaptionIn(const QString& name, int room, const QFontMetrics& metrics)
{
    const qsizetype cellAt = name.lastIndexOf(cellStart);
    const QString cell = cellAt < 0 ? QString() : name.sliced(cellAt);
    const QString caption = name.first(name.size() - cell.size());
    return (metrics.horizontalAdvance(caption) <= room ? caption : metrics.elidedText(caption, Qt::ElideMiddle, room)) + cell;
}

/// The end of the text in `room`, from the start of a word: a refusal gives its reason last. A long word, such as a quoted entry, is
/// cut within rather than left out whole.
QString endIn(const QString& text, int room, const QFontMetrics& metrics)
{
    constexpr qsizetype longestWordLeftOut = 12;
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    const QString elided = metrics.elidedText(text, Qt::ElideLeft, room);
    if (!elided.startsWith(u'…'))
        return elided;
    qsizetype start = text.size() - (elided.size() - 1);
    if (start > 0 && !text[start - 1].isSpace()) {
        const qsizetype space = text.indexOf(u' ', start);
        if (space < 0 || space + 1 == text.size() || space - start > longestWordLeftOut)
            return elided;
        start = space + 1;
    }
    return u'…' + text.sliced(start);
}

/// The largest value from `low` to `high` that `fits`, which holds for all values below one that it holds for; or `low - 1`.
int largestFitting(int low, int high, const std::function<bool(int)>& fits)
{
    int found = low - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle)) {
            found = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return found;
}

} // namespace

Notice::Notice(const QString& place, const QString& name, const QString& text) : place(place), name(name.simplified()), text(text)
{
    while (this->name.endsWith(u':') || this->name.endsWith(u'.') || this->name.endsWith(u'?'))
        this->name.chop(1);
}

QString Notice::fullName() const
{
    return place.isEmpty() || name.isEmpty() ? place + name : place + ", " + name;
}

QString Notice::line() const
{
    const QString whose = fullName();
    return whose.isEmpty() ? text : whose + ": " + text;
}

QString refusedCount(const QList<Notice>& refused)
{
    const auto held = std::ranges::count_if(refused, &Notice::held);
    const qsizetype typed = refused.size() - held;
    QStringList counts;
    if (typed > 0)
        counts << (typed == 1 ? StatusLine::tr("1 entry is not as typed") : StatusLine::tr("%1 entries are not as typed").arg(typed));
    if (held > 0) {
        const QString entries = typed > 0   ? QString::number(held)
                                : held == 1 ? StatusLine::tr("1 entry")
                                            : StatusLine::tr("%1 entries").arg(held);
        counts
            << (held == 1 ? StatusLine::tr("%1 cannot show what it holds") : StatusLine::tr("%1 cannot show what they hold")).arg(entries);
    }
    return counts.join(QStringLiteral(", "));
}

void StatusLine::showNotices(const Notice& latest, const QList<Notice>& refused)
{
    m_notices = latest.text.isEmpty() ? refused : QList{latest} + refused;
    m_refusedCount = refused.size();
    const QStringList whole = wholeParts();
    showMessage(whole.join(separator));
    QStringList tip;
    for (const QString& part : whole)
        tip << part.toHtmlEscaped();
    setToolTip(tip.isEmpty() ? QString() : "<qt>" + tip.join("<br>") + "</qt>"); // rich, so that it wraps
}

QStringList StatusLine::wholeParts() const
{
    QStringList parts;
    for (const Notice& notice : m_notices)
        parts << notice.line();
    if (m_refusedCount > 0)
        parts[m_notices.size() - m_refusedCount].prepend(refusedCount(m_notices.last(m_refusedCount)) + " — ");
    return parts;
}

QString StatusLine::latest(const Shortening& shortening) const
{
    const QFontMetrics metrics = fontMetrics();
    const qsizetype latestRefusal = m_notices.size() - m_refusedCount;
    QStringList parts;
    for (qsizetype index = 0; index <= latestRefusal && index < m_notices.size(); ++index) {
        const Notice& notice = m_notices[index];
        const bool isRefusal = index == latestRefusal;
        const QString text = isRefusal              ? endIn(notice.text, shortening.textRoom, metrics)
                             : shortening.explained ? notice.text
                                                    : withoutExplanation(notice.text);
        QString part = Notice(notice.place, withCaptionIn(notice.name, shortening.captionRoom, metrics), text).line();
        if (isRefusal && shortening.counted)
            part.prepend(refusedCount(m_notices.last(m_refusedCount)) + " — ");
        parts << part;
    }
    return parts.join(separator);
}

// What they say stands in their editors' tool tips, and the names let them be found. Short of the whole, a name leaves out the start
// that it shares with the one before it, such as the caption of a table.
QString StatusLine::olderNames() const
{
    QString names;
    for (qsizetype index = m_notices.size() - m_refusedCount + 1; index < m_notices.size(); ++index) {
        const Notice& notice = m_notices[index];
        const QString name = withoutSharedStart(notice.fullName(), m_notices[index - 1].fullName());
        names += separator + (name.isEmpty() ? notice.text : name);
    }
    return names;
}

// Short of room, the line takes one step after another until it fits: the older refusals by their names, trailing off at the end; the
// captions of the latest notices cut in their middles, down to an eighth of the line; the latest entry's remark without its
// explanation; the count of refusals; the start of what the latest refusal says, before its reason; and last the rest of its captions.
QString StatusLine::shownLine() const
{
    const int width = (rect() - margins).width();
    const QFontMetrics metrics = fontMetrics();
    const auto advance = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    if (const QString whole = wholeParts().join(separator); advance(whole) <= width)
        return whole;

    const QString older = olderNames();
    const int olderRoom = older.isEmpty() ? 0 : advance(separator + u'…');
    const auto fits = [&](const Shortening& shortening) { return advance(latest(shortening)) + olderRoom <= width; };
    const auto withOlder = [&](const QString& latest) {
        return latest + metrics.elidedText(older, Qt::ElideRight, width - advance(latest));
    };
    // The most room for one of the shortening's members, from `narrowest` up, with which the line fits; or `narrowest - 1`.
    const auto widest = [&](Shortening shortening, int Shortening::*room, int narrowest) {
        return largestFitting(narrowest, width, [&](int tried) {
            shortening.*room = tried;
            return fits(shortening);
        });
    };

    Shortening shortening;
    if (fits(shortening))
        return withOlder(latest(shortening));
    const int narrowCaption = width / 8;
    const std::function<void(Shortening&)> steps[] = {
        [](Shortening&) {},
        [](Shortening& shortening) { shortening.explained = false; },
        [](Shortening& shortening) { shortening.counted = false; },
    };
    for (const auto& step : steps) {
        step(shortening);
        shortening.captionRoom = widest(shortening, &Shortening::captionRoom, narrowCaption);
        if (shortening.captionRoom >= narrowCaption)
            return withOlder(latest(shortening));
    }
    for (const int narrowest : {narrowCaption, 0}) {
        shortening.captionRoom = narrowest;
        shortening.textRoom = widest(shortening, &Shortening::textRoom, 0);
        if (shortening.textRoom >= 0) {
            shortening.captionRoom = widest(shortening, &Shortening::captionRoom, narrowest);
            return withOlder(latest(shortening));
        }
    }
    shortening.textRoom = unlimited;
    return metrics.elidedText(latest(shortening) + older, Qt::ElideRight, width);
}

void StatusLine::paintEvent(QPaintEvent*)
{
    QPainter(this).drawText(rect() - margins, Qt::AlignVCenter | Qt::TextSingleLine, shownLine());
}
