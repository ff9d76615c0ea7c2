#pragma once

#include <QWidget>

#include <functional>

/// A part of the window that F6 and Shift+F6 go to, round: the list of forms, the pages, the supplied values, the messages or the filing
/// output. While the focus is within it, a frame in the palette's highlight shows it; the frame's room stays when it does not, so that
/// nothing moves. A click on a scroll bar of the pane scrolls it and leaves the focus where it was; a click on the text of a list or a view
/// that Tab passes by gives it the focus.
class Pane : public QWidget
{
public:
    /// `landing` gives the widget that takes the focus when a key brings it to the pane, by default the content.
    Pane(const QString& name, QWidget* content, std::function<QWidget*()> landing = {});
    ~Pane() override;
    Q_DISABLE_COPY_MOVE(Pane)

    /// Moves the focus `step` panes on from the one that holds it, round.
    static void move(const QList<Pane*>& panes, int step);

protected:
    /// Gives the focus to a scroll area that takes it by a click alone, from a click on its view.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QWidget*()> m_landing;
    bool m_lit = false;
};
