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
/// A question runs from its number to its answer. Its lines, and none of the notes around them, name the answer.
class Questions : public Grid
{
public:
    explicit Questions(PageBuilder& page) : Grid(page.grid({questionNumberWidth, cells::stretching(200), 36, 116, 26})) {}

    // A row with an answer. Without a number it ends the question begun above it, or after an answer asks on its own.
    void ask(const QString& number, const QString& text, const QString& lineCode, const Cell& answer)
    {
        m_question.clear();
        askRow(questionNumber(number), text, lineCode, answer);
    }
    void ask(const QString& text, const QString& lineCode, const Cell& answer) { askRow(cells::skip(), text, lineCode, answer); }

    // A row without one: the first line of a long question, its next line, or after an answer a note.
    void say(const QString& number, const QString& text)
    {
        m_question = m_builder.translate(text);
        row(questionNumber(number), cells::wrapped(text).rest());
    }
    void say(const QString& text)
    {
        if (!m_question.isEmpty())
            m_question += u' ' + m_builder.translate(text);
        row(cells::skip(), cells::wrapped(text).rest());
    }

private:
    void askRow(const Cell& number, const QString& text, const QString& lineCode, const Cell& answer)
    {
        const QString line = m_builder.translate(text);
        const QString question = m_question.isEmpty() ? line : m_question + u' ' + line;
        m_question.clear();
        row(number, cells::wrapped(text), cells::boxed(lineCode), answer.describedAs(question));
    }

    QString m_question; ///< the lines so far of a question that is not yet answered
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
