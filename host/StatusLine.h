#pragma once

#include <QStatusBar>

/// One line that says what became of an entry. Where it runs out of room it shortens the entry's name, and keeps what there is to say.
class StatusLine : public QStatusBar
{
public:
    /// Both empty clear the line.
    void showNotice(const QString& name, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    QString m_text;
};
