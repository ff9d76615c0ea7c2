#include <host/OutputView.h>

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <optional>

namespace {

/// Past this many lines taken away and added, the lines between the shared head and tail are replaced whole: a diff's work grows with
/// the square of its edits, and so many changed lines leave little of the view to keep.
constexpr int mostEdits = 48;

/// A run of lines that stand in place of another: from `oldFrom`, `oldCount` of the lines before; from `newFrom`, `newCount` of those
/// after.
struct Hunk
{
    int oldFrom;
    int oldCount;
    int newFrom;
    int newCount;
};

/// Where each line of the text begins, every line ending in a line feed, and where the text ends.
QList<qsizetype> lineStarts(QStringView text, qsizetype from, qsizetype to)
{
    QList<qsizetype> starts;
    for (qsizetype at = from; at < to; at = text.indexOf(u'\n', at) + 1)
        starts << at;
    starts << to;
    return starts;
}

/// The fewest lines taken away and added that turn the lines `before` into `after`, by Myers' greedy method, or none past `mostEdits`.
std::optional<QList<Hunk>> lineDiff(QStringView before, const QList<qsizetype>& oldStarts, QStringView after,
                                    const QList<qsizetype>& newStarts)
{
    const auto oldCount = static_cast<int>(oldStarts.size() - 1);
    const auto newCount = static_cast<int>(newStarts.size() - 1);
    const auto same = [&](int oldLine, int newLine) {
        return before.sliced(oldStarts[oldLine], oldStarts[oldLine + 1] - oldStarts[oldLine]) ==
               after.sliced(newStarts[newLine], newStarts[newLine + 1] - newStarts[newLine]);
    };
    // On each diagonal, where the old line less the new is that many, the furthest old line that so many edits reach: at the
    // diagonal's index in `reach`, and as each round of one more edit began in `rounds`.
    const auto index = [](int diagonal) { return diagonal + mostEdits + 1; };
    QList<int> reach(index(mostEdits + 1) + 1, 0);
    QList<QList<int>> rounds;
    // Whether the edit that ends on the diagonal adds a line, rather than takes one away, given where the round before reached.
    const auto adds = [&](const QList<int>& reached, int edits, int diagonal) {
        return diagonal == -edits || (diagonal != edits && reached[index(diagonal - 1)] < reached[index(diagonal + 1)]);
    };
    for (int edits = 0; edits <= mostEdits; ++edits) {
        rounds << reach;
        for (int diagonal = -edits; diagonal <= edits; diagonal += 2) {
            int oldLine = adds(reach, edits, diagonal) ? reach[index(diagonal + 1)] : reach[index(diagonal - 1)] + 1;
            int newLine = oldLine - diagonal;
            while (oldLine < oldCount && newLine < newCount && same(oldLine, newLine)) {
                ++oldLine;
                ++newLine;
            }
            reach[index(diagonal)] = oldLine;
            if (oldLine < oldCount || newLine < newCount)
                continue;
            // Back from the end: each round's edit, which joins the hunk after it where no shared line stands between them.
            QList<Hunk> hunks;
            for (int round = edits, on = diagonal; round > 0; --round) {
                const bool added = adds(rounds[round], round, on);
                on += added ? 1 : -1;
                const int fromOld = rounds[round][index(on)];
                const int fromNew = fromOld - on;
                const int taken = added ? 0 : 1;
                if (!hunks.isEmpty() && hunks.back().oldFrom == fromOld + taken && hunks.back().newFrom == fromNew + 1 - taken)
                    hunks.back() = {fromOld, hunks.back().oldCount + taken, fromNew, hunks.back().newCount + 1 - taken};
                else
                    hunks << Hunk{fromOld, taken, fromNew, 1 - taken};
            }
            std::ranges::reverse(hunks);
            return hunks;
        }
    }
    return std::nullopt;
}

} // namespace

OutputView::OutputView() : m_lines(u'\n')
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setUndoRedoEnabled(false);
}

// Each character of a text without carriage returns is one position of the document, a line feed the end of a block. The texts are
// compared with a line feed after them, so that every line ends in one.
void OutputView::setOutput(const QString& text)
{
    const QString lines = text + u'\n';
    if (lines == m_lines)
        return;
    const QStringView before = m_lines;
    const qsizetype shorter = std::min(lines.size(), before.size());
    const qsizetype differs = std::mismatch(lines.begin(), lines.begin() + shorter, before.begin()).first - lines.begin();
    const qsizetype head = differs > 0 ? before.lastIndexOf(u'\n', differs - 1) + 1 : 0;
    const qsizetype shared = std::mismatch(lines.rbegin(), lines.rbegin() + (shorter - head), before.rbegin()).first - lines.rbegin();
    const qsizetype tail = shared > 0 ? before.size() - (before.indexOf(u'\n', before.size() - shared) + 1) : 0;
    const QList<qsizetype> oldStarts = lineStarts(before, head, before.size() - tail);
    const QList<qsizetype> newStarts = lineStarts(lines, head, lines.size() - tail);
    const auto oldCount = static_cast<int>(oldStarts.size() - 1);
    const auto newCount = static_cast<int>(newStarts.size() - 1);
    std::optional<QList<Hunk>> hunks;
    if (oldCount > 0 && newCount > 0 && std::abs(oldCount - newCount) <= mostEdits)
        hunks = lineDiff(before, oldStarts, lines, newStarts);
    const bool whole = !hunks; // replaced at once, which is far quicker than line by line
    if (whole)
        hunks = QList<Hunk>{{0, oldCount, 0, newCount}};

    const QTextBlock top = firstVisibleBlock();
    const int topLine = top.blockNumber();
    const int withinTop = verticalScrollBar()->value() - top.firstLineNumber();
    const int firstLine = static_cast<int>(before.first(head).count(u'\n'));
    int shift = 0;
    QTextCursor cursor(document());
    const auto replace = [&](qsizetype oldFrom, qsizetype oldTo, qsizetype newFrom, qsizetype newTo) {
        if (oldTo == before.size()) { // the line feed after the text is no part of the document
            if (oldFrom > 0) {
                --oldFrom;
                --newFrom;
            }
            --oldTo;
            --newTo;
        }
        cursor.setPosition(static_cast<int>(oldFrom));
        cursor.setPosition(static_cast<int>(oldTo), QTextCursor::KeepAnchor);
        cursor.insertText(QStringView(lines).sliced(newFrom, newTo - newFrom).toString());
    };
    // From the last, so that the positions before each stay as they were.
    for (auto last = hunks->crbegin(); last != hunks->crend(); ++last) {
        const Hunk& hunk = *last;
        if (hunk.oldCount == hunk.newCount && !whole) { // line by line, each in its own block, so that the others keep their layout
            for (int line = hunk.oldCount - 1; line >= 0; --line)
                replace(oldStarts[hunk.oldFrom + line], oldStarts[hunk.oldFrom + line + 1] - 1, newStarts[hunk.newFrom + line],
                        newStarts[hunk.newFrom + line + 1] - 1);
            continue;
        }
        replace(oldStarts[hunk.oldFrom], oldStarts[hunk.oldFrom + hunk.oldCount], newStarts[hunk.newFrom],
                newStarts[hunk.newFrom + hunk.newCount]);
        if (firstLine + hunk.oldFrom + hunk.oldCount <= topLine)
            shift += hunk.newCount - hunk.oldCount;
    }
    m_lines = lines;

    // The lines in view stay there, as the lines above them come and go.
    const QTextBlock newTop = document()->findBlockByNumber(std::clamp(topLine + shift, 0, document()->blockCount() - 1));
    verticalScrollBar()->setValue(newTop.firstLineNumber() + std::max(0, std::min(withinTop, newTop.lineCount() - 1)));
}

QMimeData* OutputView::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(m_lines.sliced(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart()));
    return data;
}
