#pragma once

#include <QPlainTextEdit>

/// The filing output, which the user reads, selects and copies. It stays where the user scrolled it as its text changes, and copies
/// the very text that it was given, where a text view's own copy would turn a non-breaking space into a blank and a line separator into
/// a line feed.
class OutputView : public QPlainTextEdit
{
public:
    OutputView();

    /// Shows the text. Only the lines that differ from those shown are replaced, so that the others keep their layout, and the lines in
    /// view stay there as lines above them come and go.
    void setOutput(const QString& text);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    /// The text as it was last given, with a line feed after it: far quicker to compare than the document, and without carriage returns.
    QString m_lines;
};
