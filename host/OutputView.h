#pragma once

#include <QPlainTextEdit>

/// The filing output, which the user reads, selects and copies. It stays where the user scrolled it as its text changes, and copies
/// the very text that it was given, where a text view's own copy would turn a non-breaking space into a blank and a line separator into
/// a line feed.
class OutputView : public QPlainTextEdit
{
public:
    OutputView();

    /// Shows the text. Only the part that differs from the text shown is replaced, so that the lines before it keep their layout and the
    /// view shows the same lines as before.
    void setOutput(const QString& text);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString m_text; ///< as it was last given, which is far quicker to compare than the document, and which holds no carriage return
};
