#include <framework/Fields.h>

#include <framework/CTaxData_Form.h>

CField::~CField() = default;

void CField::join(CTaxData_Form& form, std::string fieldName)
{
    name = std::move(fieldName);
    form.registerField(*this);
}

CFloatField::CFloatField(double initial, int lineCode) : ValueField(Kind::Amount, initial, {.lineCode = lineCode}) {}

CFloatField::CFloatField(bool flagged, double initial, int lineCode, bool displayOnly, ENUMTYPE_FIELD_ATTR attr, int filed,
                         unsigned int sinceVersion)
    : ValueField(Kind::Amount, initial, {lineCode, flagged, displayOnly, attr, filed, sinceVersion})
{}

CPercentField::CPercentField(double initial, int lineCode, bool displayOnly, unsigned int sinceVersion)
    : ValueField(Kind::Percent, initial, {.lineCode = lineCode, .displayOnly = displayOnly, .sinceVersion = sinceVersion})
{}

CIntField::CIntField(int initial, ENUMTYPE_FIELD_ATTR attr) : CIntField(0, initial, attr) {}

CIntField::CIntField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr) : CIntField(lineCode, initial, attr, 0, 0) {}

CIntField::CIntField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr, int filed, unsigned int sinceVersion)
    : ValueField(Kind::Choice, initial, {.lineCode = lineCode, .attr = attr, .filed = filed, .sinceVersion = sinceVersion})
{}

CBoolField::CBoolField(int lineCode, int initial) : CBoolField(lineCode, initial, FIELD_ATTR_NONE, 0, 0) {}

CBoolField::CBoolField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr, int filed, unsigned int sinceVersion)
    : ValueField(Kind::Tick, initial, {.lineCode = lineCode, .attr = attr, .filed = filed, .sinceVersion = sinceVersion})
{}

CStringField::CStringField(int lineCode, const char* initial, int maxLength, unsigned int sinceVersion)
    : ValueField(Kind::Text, initial, {.lineCode = lineCode, .sinceVersion = sinceVersion}), maxLength(maxLength)
{}

CStringField::CStringField(CTaxData_Form& form, std::string fieldName, CStringField&& built) : CStringField(std::move(built))
{
    join(form, std::move(fieldName));
}

CDateField::CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attr) : ValueField(Kind::Date, {}, {.lineCode = lineCode, .attr = attr}) {}

CDateTimeField::CDateTimeField(ENUMTYPE_FIELD_ATTR attr) : ValueField(Kind::DateTime, {}, {.attr = attr}) {}
