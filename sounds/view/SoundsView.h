#pragma once

#include "app/EditorView.h"

#include <array>
#include <functional>

class AppleSoundHeader;
class NumberField;
class SoundsDefinition;
class SoundsDocument;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxPanel;
class wxRadioBox;
class wxStaticText;

// The sound classes beside the selected one's settings and permutations. The form shows the 8-bit
// definition, and an edit goes into both; a permutation command acts on one source only.
class SoundsView : public EditorView {
    wxDECLARE_DYNAMIC_CLASS(SoundsView);
    wxDECLARE_EVENT_TABLE();

public:
    enum ControlId {
        CLASS_ID_FIELD,
        CLASS_NUMBER_TEXT,
        CLASS_LIST,
        FIRST_FLAG_CHECKBOX, // one for each flag, from bit 0 up
        LAST_FLAG_CHECKBOX = FIRST_FLAG_CHECKBOX + 6,
        VOLUME_RADIO_BOX,
        CHANCE_CHOICE,
        LOW_PITCH_FIELD,
        HIGH_PITCH_FIELD,
        EIGHT_BIT_LIST,
        SIXTEEN_BIT_LIST,
        REMAP_CHECKBOX,
    };

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;

private:
    struct Flag {
        const char* label;
        wxCheckBox* SoundsView::*checkbox;
    };
    static const std::array<Flag, LAST_FLAG_CHECKBOX - FIRST_FLAG_CHECKBOX + 1> kFlags;

    // SoundsViewLayout.cpp
    wxSizer* CreateClassesColumn();
    wxSizer* CreateDetailsColumn();
    wxSizer* CreateFlagsBox();
    wxSizer* CreateSettingsGrid();
    wxSizer* CreatePermutationLists();
    wxListBox* CreatePermutationList(int id);
    wxStaticText* CreateLabel(const wxString& text);

    // SoundsView.cpp: showing the document, and the selection
    void Update();
    void FillPermutationLists();
    void FillForm(const SoundsDefinition& definition);
    void SelectPermutation(int source, int permutation);
    wxListBox* ListOf(int source) const;
    // -1 for anything but a permutation list.
    int SourceOf(const wxObject* list) const;
    // The selected class in that source, and the selected permutation; null if there is none.
    SoundsDefinition* Definition(int source) const;
    // The definition that the form shows: the selected class's in the 8-bit source, which every
    // file has. So it is null only while the file has no class, and the form has nothing to show.
    const SoundsDefinition* ShownDefinition() const;
    const AppleSoundHeader* SelectedPermutation() const;

    // SoundsViewCommands.cpp
    void SoundClassChanged(wxCommandEvent& event);
    void SoundClassIdChanged(wxCommandEvent& event);
    void VolumeButtonChanged(wxCommandEvent& event);
    void ChanceMenuChanged(wxCommandEvent& event);
    void FlagsChanged(wxCommandEvent& event);
    void LowPitchValueChanged(wxCommandEvent& event);
    void HighPitchValueChanged(wxCommandEvent& event);
    void PermutationListClicked(wxMouseEvent& event);
    void SoundPermutationSelected(wxCommandEvent& event);
    void SoundPermutationDoubleClicked(wxCommandEvent& event);
    void MenuDelete(wxCommandEvent& event);
    void MenuAddSoundClass(wxCommandEvent& event);
    void MenuExportSound(wxCommandEvent& event);
    void MenuImportSound(wxCommandEvent& event);
    void EditSettings(const std::function<void(SoundsDefinition&)>& edit);
    void EditPitch(NumberField* field, double SoundsDefinition::*pitch, const wxString& text);
    void ShowMessage(const wxString& title, const wxString& text) const;

    wxPanel* mMainPanel = nullptr;
    NumberField* mClassIdField = nullptr;
    wxStaticText* mClassNumberText = nullptr;
    wxListBox* mClassList = nullptr;
    wxCheckBox* mRestartCheckbox = nullptr;
    wxCheckBox* mAbortCheckbox = nullptr;
    wxCheckBox* mResistCheckbox = nullptr;
    wxCheckBox* mChangeCheckbox = nullptr;
    wxCheckBox* mObstructedCheckbox = nullptr;
    wxCheckBox* mMediaObstructedCheckbox = nullptr;
    wxCheckBox* mAmbientCheckbox = nullptr;
    wxRadioBox* mVolumeRadioBox = nullptr;
    wxChoice* mChanceChoice = nullptr;
    NumberField* mLowPitchField = nullptr;
    NumberField* mHighPitchField = nullptr;
    wxListBox* mEightBitList = nullptr;
    wxListBox* mSixteenBitList = nullptr;
    wxCheckBox* mRemapCheckbox = nullptr; // has no effect
    wxMenuBar* mMenuBar = nullptr;
    SoundsDocument* mDocument = nullptr;

    // -1 for none. The source and the permutation are set together.
    int mSelectedClass = wxNOT_FOUND;
    int mSelectedSource = wxNOT_FOUND;
    int mSelectedPermutation = wxNOT_FOUND;
};
