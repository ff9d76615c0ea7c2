#include <host/OutputView.h>

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

OutputView::OutputView()
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setUndoRedoEnabled(false);
}

// Each character of a text without carriage returns is one position of the document, a line feed the end of a block.
void OutputView::setOutput(const QString& text)
{
    if (text == m_text)
        return;
    const qsizetype shorter = std::min(text.size(), m_text.size());
    qsizetype start = std::mismatch(text.begin(), text.begin() + shorter, m_text.begin()).first - text.begin();
    qsizetype sharedEnd = std::mismatch(text.rbegin(), text.rbegin() + (shorter - start), m_text.rbegin()).first - text.rbegin();
    if (start > 0 && text[start - 1].isHighSurrogate()) // the characters around the change stay whole
        --start;
    if (sharedEnd > 0 && text[text.size() - sharedEnd].isLowSurrogate())
        --sharedEnd;
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(m_text.size() - sharedEnd), QTextCursor::KeepAnchor);
    cursor.insertText(text.sliced(start, text.size() - sharedEnd - start));
    m_text = text;
}

QMimeData* OutputView::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(m_text.sliced(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart()));
    return data;
}
