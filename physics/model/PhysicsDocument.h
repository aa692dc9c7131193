#pragma once

#include "common/BinaryDocument.h"
#include "physics/model/EffectDefinition.h"
#include "physics/model/MonsterDefinition.h"
#include "physics/model/PhysicsConstants.h"
#include "physics/model/ProjectileDefinition.h"
#include "physics/model/Wad.h"
#include "physics/model/WeaponDefinition.h"

#include <tuple>
#include <vector>

// A physics file: five tables of records in a container with a checksum. Records are edited in
// place, and no table changes its size after loading.
class PhysicsDocument : public BinaryDocument, public PhysicsElement {
public:
    PhysicsDocument() : PhysicsElement(true) {}
    // Tables of the given sizes, with 0 in every field.
    PhysicsDocument(int monsters, int effects, int projectiles, int weapons);

    MonsterDefinition& GetMonsterDefinition(int index) { return mMonsterDefinitions[index]; }
    EffectDefinition& GetEffectDefinition(int index) { return mEffectDefinitions[index]; }
    ProjectileDefinition& GetProjectileDefinition(int index)
    {
        return mProjectileDefinitions[index];
    }
    // 0 is walking and 1 is running.
    PhysicsConstants& GetPhysicsConstants(int index) { return mPhysicsConstants[index]; }
    WeaponDefinition& GetWeaponDefinition(int index) { return mWeaponDefinitions[index]; }

    // Whichever of the five above yields a Record.
    template <typename Record>
    Record& Get(int index)
    {
        const auto tables = std::tie(mMonsterDefinitions, mEffectDefinitions,
                                     mProjectileDefinitions, mPhysicsConstants, mWeaponDefinitions);
        return std::get<std::vector<Record>&>(tables)[index];
    }

    int MonsterDefinitionCount() const { return std::ssize(mMonsterDefinitions); }
    int EffectDefinitionCount() const { return std::ssize(mEffectDefinitions); }
    int ProjectileDefinitionCount() const { return std::ssize(mProjectileDefinitions); }
    int PhysicsConstantsCount() const { return std::ssize(mPhysicsConstants); }
    int WeaponDefinitionCount() const { return std::ssize(mWeaponDefinitions); }

    std::uint32_t SizeInFile() const;

    std::ostream& SaveObject(std::ostream& stream) override;
    // Logs the reason if the document is not good afterwards. The checksum is not verified.
    std::istream& LoadObject(std::istream& stream) override;
    bool DoOpenDocument(const wxString& path) override;

private:
    std::vector<MonsterDefinition> mMonsterDefinitions;
    std::vector<EffectDefinition> mEffectDefinitions;
    std::vector<ProjectileDefinition> mProjectileDefinitions;
    std::vector<PhysicsConstants> mPhysicsConstants = {{}, {}};
    std::vector<WeaponDefinition> mWeaponDefinitions;
    WadName mFileName{}; // from the header, kept but never shown

    wxDECLARE_DYNAMIC_CLASS(PhysicsDocument);
};
