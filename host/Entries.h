#pragma once

#include <framework/CTaxData_Form.h>

#include <unordered_map>

/// What was entered into a form's fields. A calculation may lower, raise or clear its own inputs, so each must start from these.
class Entries
{
public:
    /// Makes the field's present value its entry.
    void take(CField& field)
    {
        visitValue(field, [&](const auto& value) { m_entries[&field] = value; });
    }

    void takeAll(const CTaxData_Form& form)
    {
        for (CField* field : form.fields())
            take(*field);
    }

    void putBack() const
    {
        for (const auto& entry : m_entries)
            visitValue(*entry.first, [&entry]<class Value>(Value& value) { value = std::get<Value>(entry.second); });
    }

private:
    std::unordered_map<CField*, FieldValue> m_entries;
};
