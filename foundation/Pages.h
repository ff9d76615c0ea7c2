#pragma once

// The boilerplate of a page class, once. A form's header of pages says
//
//     DECLARE_PAGE(TaxForm_T5004_tab1);
//
// and a page with slots or members of its own is a class that begins with Q_OBJECT and PAGE_MEMBERS.
// Its source then says DEFINE_PAGE (see PageBuilder.h).

#include <foundation/Export.h>
#include <framework/BaseTaxPage.h>

#include <memory>

#define PAGE_MEMBERS(Page) \
public: \
    Page(int id, CTaxData_Form* form, QWidget* parent); \
    Page(const char* name, CTaxData_Form* form, QWidget* parent); \
    ~Page() override; \
    void AssociateFormData() override; \
\
private: \
    std::unique_ptr<struct Ui_##Page> ui;

#define DECLARE_PAGE(Page) \
    class ORVANE_EXPORT Page : public BaseTaxPage \
    { \
        Q_OBJECT \
        PAGE_MEMBERS(Page) \
    }
