#pragma once

#include <framework/Export.h>

#include <QDialog>

class QLabel;

/// A message of two texts and a link. An empty text takes no room.
class KELVRA_EXPORT DlgMsgWithLink : public QDialog
{
    Q_OBJECT

public:
    explicit DlgMsgWithLink(const QString& title, QWidget* parent = nullptr);

    void setMsg1(const QString& text);
    void setMsg2(const QString& text);
    /// A web address can be clicked; anything else is shown as plain text.
    void setLink(const QString& text);

private:
    QLabel* m_first;
    QLabel* m_second;
    QLabel* m_link;
};
