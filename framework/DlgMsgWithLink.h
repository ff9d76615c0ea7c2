#pragma once

#include <framework/Export.h>

#include <QDialog>

class QLabel;

/// A message of two texts and a link. An empty text takes no room.
class KELVRA_EXPORT DlgMsgWithLink : public QDialog
{
    Q_OBJECT

public:
    /// The page that `parent` is or lies on opens the link, and tells of one that no browser opens as it tells of its own links; with
    /// no page, Qt opens it.
    explicit DlgMsgWithLink(const QString& title, QWidget* parent = nullptr);

    /// Runs as every dialog of the program does, with `askAfresh`.
    int exec() override;

    void setMsg1(const QString& text);
    void setMsg2(const QString& text);
    /// A web address can be clicked; anything else is shown as plain text.
    void setLink(const QString& text);

private:
    QLabel* m_first;
    QLabel* m_second;
    QLabel* m_link;
};
