#pragma once

#include <framework/Fields.h>
#include <framework/FormNumbers.h>
#include <framework/Tables.h>

#include <QObject>

#include <cstdio>
#include <list>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

class BaseTaxPage;
class EntityEntry;
class MyDataStream;
class QWidget;
struct NetfileGenObjParamStru;

inline constexpr unsigned int firstDataVersion = 0x10000;
inline constexpr unsigned int currentDataVersion = 0x10232;

/// The base of every form's data class. A form overrides only what it has: the base calculates, checks and files nothing.
class KELVRA_EXPORT CTaxData_Form : public QObject
{
    Q_OBJECT

public:
    explicit CTaxData_Form(ENUMTYPE_FORM number) : m_formNumber(number) {}
    ~CTaxData_Form() override = default;

    ENUMTYPE_FORM formNumber() const { return m_formNumber; }
    /// In the order of registration.
    const std::vector<CField*>& fields() const { return m_fields; }
    /// Null when no field has that name. Names are case-sensitive.
    CField* findField(std::string_view name) const;

    /// Appends new, unbound pages in tab order. The caller owns them.
    virtual bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) = 0;
    /// Whether the form is to be brought forward into next year's return.
    virtual bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province);
    /// Resets amounts, percentages and overwrite ticks, and keeps all else. Forms carry balances only when `startAfresh` is false.
    virtual void ChangeToNewYearData(bool startAfresh);
    virtual int ReservedHook() { return 0; }
    /// Stores or loads the fields, as the stream says. Damaged data sets the stream's status and changes no field.
    virtual void Serialize(unsigned int version, const CString& name, MyDataStream& stream);
    /// A new record of the filer, which the caller owns, or null when the form cannot tell.
    virtual EntityEntry* deduceEntity();
    virtual int Calculate();
    /// Appends one message per problem and returns their number.
    virtual int Validate(unsigned char mode, std::list<CString>& messages);
    virtual void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block);

    // What a form adds to the Java source of a reader of its stored data.
    virtual void WriteJavaFileDeclaration(FILE* file);
    virtual void WriteJavaFileContruction(FILE* file);
    virtual void WriteJavaFileImplementation(FILE* file);

    /// For a member's initializer: the member becomes the form's next field, under `name`.
    template <class Field> Field registered(std::string name, Field built) { return Field(*this, std::move(name), std::move(built)); }

protected:
    /// Lets data stored under `former` load into the field now called `current`.
    void addFieldOldName(const char* current, const char* former);

private:
    friend class CField;
    void registerField(CField& field);
    void store(unsigned int version, MyDataStream& stream) const;
    void load(MyDataStream& stream);

    ENUMTYPE_FORM m_formNumber;
    std::vector<CField*> m_fields;
    std::unordered_map<std::string_view, CField*> m_fieldsByName;
    std::map<std::string, CField*, std::less<>> m_fieldsByFormerName;
};
