/*
 * Keeps one lit material for each pair of finish and picture until the program ends, and hangs a
 * mesh with its material on a new child object. Changing a returned material changes it for
 * everyone who asked for the same three values.
 */
#include "scenes/world/modelling/surfaces.h"

#include <map>
#include <tuple>

namespace zb {

MaterialPtr LitMaterial(const Finish& finish, const std::string& picture) {
    static std::map<std::tuple<float, float, std::string>, MaterialPtr> materials;
    // A new key puts an empty pointer in the map, and the reference lets the assignment below fill
    // that entry.
    MaterialPtr& material = materials[{finish.roughness, finish.metalness, picture}];
    if (!material) {
        material = Material::Make("lit");
        material->SetFloat("_SPECULAR_ROUGHNESS", finish.roughness);
        material->SetFloat("_METALNESS", finish.metalness);
        if (!picture.empty())
            material->SetTexture("_MainTex", Texture::Load("world/" + picture, TextureWrap::Repeat));
    }
    return material;
}

MeshRenderer& Model::AddTo(SceneObject& parent, std::string name, const Vec3& position) const {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(position);
    return object.Add<MeshRenderer>(mesh, material);
}

}  // namespace zb
