/*
 * Indexes a form's fields by name as they register, and supplies the behaviour of a form that
 * overrides nothing.
 */
#include <framework/CTaxData_Form.h>

CField* CTaxData_Form::findField(std::string_view name) const
{
    const auto found = m_fieldsByName.find(name);
    return found == m_fieldsByName.end() ? nullptr : found->second;
}

void CTaxData_Form::registerField(CField& field)
{
    m_fields.push_back(&field);
    // The key only views the field's name, so that text must stay put and unchanged. With a
    // duplicate name, the first field keeps the entry, though both are in the list.
    m_fieldsByName.emplace(field.name, &field);
}

void CTaxData_Form::addFieldOldName(const char* current, const char* former)
{
    Q_ASSERT(findField(current));
    // The lookup happens here and not at loading, so `current` must be registered first.
    m_fieldsByFormerName[former] = findField(current);
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return false;
}

void CTaxData_Form::ChangeToNewYearData(bool)
{
    for (CField* field : m_fields) {
        if (field->kind() == CField::Kind::Amount || field->kind() == CField::Kind::Percent) {
            auto& number = static_cast<ValueField<double>&>(*field);
            // Back to the field's starting value, which need not be 0.
            number = number.initial;
        } else if (field->overwrites) {
            valueOf<int>(*field) = 0;
        }
    }
}

EntityEntry* CTaxData_Form::deduceEntity()
{
    return nullptr;
}

int CTaxData_Form::Calculate()
{
    return 0;
}

int CTaxData_Form::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

void CTaxData_Form::WriteJavaFileDeclaration(FILE*) {}

void CTaxData_Form::WriteJavaFileContruction(FILE*) {}

void CTaxData_Form::WriteJavaFileImplementation(FILE*) {}
