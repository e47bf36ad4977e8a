/*
 * Decides which material a renderer draws with and what it adds to the queue. Materials are shared
 * until OwnMaterial replaces one with a private clone.
 */
#include "platform/render/renderer.h"

#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "platform/render/draw_queue.h"

namespace zb {

void Renderer::SetMaterial(MaterialPtr material) {
    // Another material may be shared, so the next OwnMaterial must clone it; setting the same one
    // again keeps the ownership.
    if (material != _material) _ownsMaterial = false;
    _material = std::move(material);
}

const MaterialPtr& Renderer::OwnMaterial() {
    // The exchange lets only the first call clone. Without a material it isn't reached, so nothing
    // is marked as owned.
    if (_material && !std::exchange(_ownsMaterial, true)) _material = _material->Clone();
    return _material;
}

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : Renderer(std::move(material)), _mesh(std::move(mesh)) {}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (_mesh && SharedMaterial()) queue.Add(*this, _mesh, Object().WorldMatrix(), castsShadows);
}

SpriteRenderer::SpriteRenderer(Sprite sprite, Vec2 size)
    : Renderer(Material::Make("unlit", render_queue::Transparent)), _size(size) {
    SetSprite(std::move(sprite));
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    if (OwnMaterial()) OwnMaterial()->SetTexture("_MainTex", _sprite.texture);
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
    if (_sprite && SharedMaterial())
        queue.Add(*this, Mesh::Quad(), glm::scale(Object().WorldMatrix(), Vec3(_size, 1)), false);
}

}  // namespace zb
