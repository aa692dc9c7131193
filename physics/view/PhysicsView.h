#pragma once

#include "app/EditorView.h"
#include "physics/view/FormControls.h"
#include "physics/view/PhysicsTreeItemData.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/treectrl.h>

// The window of a physics file: a tree of all records, beside one form at a time. Each form is a
// table in a source file of its own, and every edit goes straight into the selected record. The
// window has room for the largest form, unless the screen is too small; then the forms scroll.
class PhysicsView : public EditorView {
public:
    bool OnCreate(wxDocument* document, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

private:
    PhysicsDocument& Document() const { return *static_cast<PhysicsDocument*>(GetDocument()); }
    // The index of the selected item's record.
    int GetSelection() const { return mSelection.Index(); }

    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& label, int index,
                            int section);
    void OnTreeSelect(wxTreeEvent& event);
    void ShowSelection();

    // Whether the selected item is a whole record, rather than a heading or one of its pages.
    bool CanCopyAndPaste() const;
    void MenuEditCopy(wxCommandEvent& event);
    void MenuEditPaste(wxCommandEvent& event);

    void CreateAliens();
    void CreateAlienAppearance();
    void CreateAlienCombat();
    void CreateAlienConstants();
    void CreateAlienBehavior();
    void CreateAlienImmunities();
    void CreateEffects();
    void CreatePhysicsConstants();
    void CreateShots();
    void CreateWeapons();
    void CreateWeaponDefinition();
    void CreateWeaponTriggers();

    // Makes the sizer a form of the window, hidden for now.
    void AddForm(wxSizer* form);
    void MakeRoomForLargestForm();
    wxSize LetFormsScroll(bool across, bool down);
    void ScrollForms(wxMouseEvent& wheel);
    void ScrollIntoView(wxChildFocusEvent& event);
    void ShowOnly(wxSizer* form);
    void ShowForm(wxSizer* form, int index);
    void StoreEdit(const wxCommandEvent& event);

    void OnSelectAlienAppearance(int index) { ShowForm(mAlienAppearanceSizer, index); }
    void OnSelectAlienCombat(int index) { ShowForm(mAlienCombatSizer, index); }
    void OnSelectAlienConstants(int index) { ShowForm(mAlienConstantsSizer, index); }
    void OnSelectAlienBehavior(int index) { ShowForm(mAlienBehaviorSizer, index); }
    void OnSelectAlienImmunities(int index) { ShowForm(mAlienImmunitiesSizer, index); }
    void OnSelectEffect(int index) { ShowForm(mEffectsSizer, index); }
    void OnSelectShot(int index) { ShowForm(mShotsSizer, index); }
    void OnSelectPhysicsConstants(int index) { ShowForm(mPhysicsConstantsSizer, index); }
    void OnSelectWeaponDefinition(int index) { ShowForm(mWeaponDefinitionSizer, index); }
    void OnSelectWeaponTriggers(int index) { ShowForm(mWeaponTriggersSizer, index); }

    // The tables know each control's kind and member, so these have nothing to tell apart.
    void EditAlienFields(wxCommandEvent& event) { StoreEdit(event); }
    void EditAlienDoubles(wxCommandEvent& event) { StoreEdit(event); }
    void EditAlienMenus(wxCommandEvent& event) { StoreEdit(event); }
    void EditAlienCheckboxes(wxCommandEvent& event) { StoreEdit(event); }
    void EditEffectFields(wxCommandEvent& event) { StoreEdit(event); }
    void EditEffectDoubles(wxCommandEvent& event) { StoreEdit(event); }
    void EditEffectMenus(wxCommandEvent& event) { StoreEdit(event); }
    void EditEffectCheckboxes(wxCommandEvent& event) { StoreEdit(event); }
    void EditShotFields(wxCommandEvent& event) { StoreEdit(event); }
    void EditShotDoubles(wxCommandEvent& event) { StoreEdit(event); }
    void EditShotMenus(wxCommandEvent& event) { StoreEdit(event); }
    void EditShotCheckboxes(wxCommandEvent& event) { StoreEdit(event); }
    void EditPhysicsConstants(wxCommandEvent& event) { StoreEdit(event); }
    void EditWeaponFields(wxCommandEvent& event) { StoreEdit(event); }
    void EditWeaponDoubles(wxCommandEvent& event) { StoreEdit(event); }
    void EditWeaponMenus(wxCommandEvent& event) { StoreEdit(event); }
    void EditWeaponCheckboxes(wxCommandEvent& event) { StoreEdit(event); }
    void EditTriggerFields(wxCommandEvent& event) { StoreEdit(event); }
    void EditTriggerMenus(wxCommandEvent& event) { StoreEdit(event); }

    wxBoxSizer* mMainSizer = nullptr; // the tree beside the form area
    wxPanel* mMainPanel = nullptr;
    wxScrolledWindow* mFormArea = nullptr;
    // Within the form area, and parent of every form's control. Scrolling moves it alone, not the
    // hidden controls of the other forms.
    wxPanel* mForms = nullptr;
    wxBoxSizer* mFormSizer = nullptr; // the forms side by side, one of them shown
    wxMenuBar* mMenuBar = nullptr;
    wxTreeCtrl* mTree = nullptr;
    FormControls mControls;

    wxSizer* mDummySizer = nullptr; // the empty panel, for an item that has no form
    wxSizer* mAlienAppearanceSizer = nullptr;
    wxSizer* mAlienCombatSizer = nullptr;
    wxSizer* mAlienConstantsSizer = nullptr;
    wxSizer* mAlienBehaviorSizer = nullptr;
    wxSizer* mAlienImmunitiesSizer = nullptr;
    wxSizer* mEffectsSizer = nullptr;
    wxSizer* mShotsSizer = nullptr;
    wxSizer* mPhysicsConstantsSizer = nullptr;
    wxSizer* mWeaponDefinitionSizer = nullptr;
    wxSizer* mWeaponTriggersSizer = nullptr;
    wxSizer* mShownSizer = nullptr; // one of the above

    // Kept here because the tree has no selection for a moment when a branch is folded over it.
    PhysicsTreeItemData mSelection{-1, SECTION_HEADING};

    wxDECLARE_DYNAMIC_CLASS(PhysicsView);
    wxDECLARE_EVENT_TABLE();
};
