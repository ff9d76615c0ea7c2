#pragma once

// The grids that several pages of the T3010 have.

#include <foundation/PageBuilder.h>

namespace t3010 {

inline constexpr int questionNumberWidth = 30;

/// A question's number in a frame, at the left edge of the page.
inline Cell questionNumber(const QString& number)
{
    return cells::boxed(number).aligned(Qt::AlignLeft | Qt::AlignVCenter);
}

/// Numbered questions, whose answers stand in line with the outer amounts of printed lines.
/// The columns are the question's number, its text, its line code, the answer and a margin.
class Questions : public Grid
{
public:
    explicit Questions(PageBuilder& page) : Grid(page.grid({questionNumberWidth, cells::stretching(200), 36, 116, 26})) {}

    // A row with an answer. Without a number it goes on with the question above it.
    void ask(const QString& number, const QString& text, const QString& lineCode, const Cell& answer)
    {
        row(questionNumber(number), cells::wrapped(text), cells::boxed(lineCode), answer);
    }
    void ask(const QString& text, const QString& lineCode, const Cell& answer)
    {
        row(cells::skip(), cells::wrapped(text), cells::boxed(lineCode), answer);
    }

    // A row without one: a note, or a first line of a long question.
    void say(const QString& number, const QString& text) { row(questionNumber(number), cells::wrapped(text).rest()); }
    void say(const QString& text) { row(cells::skip(), cells::wrapped(text).rest()); }
};

/// Ticks, three to a row. The columns are a question's number, and then a line code and a tick three times.
class Ticks : public Grid
{
public:
    struct Option
    {
        QString lineCode;
        QString field;
        QString caption;
    };

    explicit Ticks(PageBuilder& page)
        : Grid(page.grid({questionNumberWidth, 30, cells::stretching(150), 30, cells::stretching(150), 30, cells::stretching(150)}))
    {}

    void offer(std::initializer_list<Option> options)
    {
        std::vector<Cell> places{cells::skip()};
        for (const auto& [lineCode, field, caption] : options)
            places.insert(places.end(), {cells::boxed(lineCode), cells::tick(field, caption)});
        row(places);
    }
};

} // namespace t3010
