/*
 * Turns the renderers of one frame into draw calls. BeginFrame keeps the camera's matrices and the
 * light, Load fills and sorts the queue, and CastShadows and Paint then both read that same queue,
 * so they need the other two to have run first. Each batch chooses its own depth, blend and
 * culling state, while the values that hold for a whole frame are set only when the shader
 * changes.
 */
#include "platform/render/gl/world_painter.h"

#include "platform/core/frame_time.h"
#include "platform/render/gl/texture_cache.h"

namespace zb {

namespace {

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

}  // namespace

WorldPainter::WorldPainter(TextureCache& textures, const RenderQuality& quality)
    : _textures(textures),
      _shaders({"mesh", quality.fineFiltering}),
      _shadowMap(quality),
      _trianglesPerFlush(quality.trianglesPerFlush) {}

void WorldPainter::BeginFrame(const Camera& camera) {
    _meshes.BeginFrame();
    _lighting = Sunlight::Current();
    _viewProjection = camera.ViewProjection();
    _eye = camera.Object().Position();
    _viewRotation = camera.Object().Rotation();
}

void WorldPainter::Load(std::span<const Renderer* const> renderers) {
    _queue.Begin(_eye, _viewRotation);
    for (const Renderer* renderer : renderers) renderer->Submit(_queue);
    _queue.Sort();
    _meshes.SetInstances(_queue.Instances());
}

int WorldPainter::CastShadows() { return _shadowMap.Update(_queue, _lighting); }

int WorldPainter::Paint() {
    // Forgotten at the start, so that the first batch binds its program again and gives it this
    // frame's camera, time and light.
    _shaderInUse = nullptr;
    std::size_t unflushed = 0;
    for (const DrawQueue::Batch& batch : _queue.Batches()) {
        Paint(batch);
        // Counts triangles, three indices each, over all instances. With a limit of 1000, two
        // batches of 600 cause one flush after the second, and the count starts again at 0; a
        // limit of 0 turns flushing off.
        unflushed += batch.instanceCount * (*batch.mesh)->Indices().size() / 3;
        if (_trianglesPerFlush == 0 || unflushed < _trianglesPerFlush) continue;
        glFlush();
        unflushed = 0;
    }
    return static_cast<int>(_queue.Batches().size());
}

void WorldPainter::WarmUp(const std::string& shader) {
    // The zero matrix brings all corners to one point, so the triangles cover no pixels though the
    // draw calls are real. It takes the place of the instances that Load handed over, so a Load
    // must come before the next Paint.
    const Instance collapsed{Mat4(0)};
    _meshes.SetInstances({&collapsed, 1});
    _shaderInUse = nullptr;
    Material material(shader);
    for (const TexturePtr& texture :
         {TexturePtr(), BlankTexture(TextureWrap::Clamp), BlankTexture(TextureWrap::Repeat)}) {
        material.SetTexture("_MainTex", texture);
        for (const auto pass : {DrawQueue::Pass::Solid, DrawQueue::Pass::Transparent})
            Paint({.mesh = &Mesh::Quad(), .material = &material, .pass = pass, .instanceCount = 1});
    }
}

void WorldPainter::Paint(const DrawQueue::Batch& batch) {
    glEnable(GL_DEPTH_TEST);
    using enum DrawQueue::Pass;
    // The other passes are still tested against depth but leave none behind, so they don't hide
    // what is drawn after them.
    glDepthMask(batch.pass == Solid || batch.pass == Ground || batch.pass == Fading);
    // Solid things blend like fading ones: every further state would be one more shader for the driver to
    // compile in the middle of a game.
    SetEnabled(GL_BLEND, batch.pass != Ground);
    // The shared quad is compared by pointer; it alone is visible from behind too.
    SetEnabled(GL_CULL_FACE, *batch.mesh != Mesh::Quad());

    ShaderProgram& shader = _shaders.Get(batch.material->Shader());
    if (std::exchange(_shaderInUse, &shader) != &shader) {
        shader.Use();
        SetFrameUniforms(shader);
    }
    shader.SetProperties(*batch.material, _textures);
    const bool isBackdrop = batch.pass == Ground || batch.pass == Backdrop;
    // Backdrops are seen at their natural size, hence 1; for the rest the magnification is not
    // known.
    _textures.Bind(MainTextureUnit, batch.material->MainTexture(), isBackdrop ? 1 : 0);
    _meshes.Draw(batch);
}

void WorldPainter::SetFrameUniforms(const ShaderProgram& shader) const {
    shader.Set("uViewProjection", _viewProjection);
    shader.Set("uEye", _eye);
    shader.Set("uTime", static_cast<float>(Time::Now()));
    // Turned round, since the direction is the way the light travels and the shader wants the way
    // to the sun.
    shader.Set("uToSun", -Normalized(_lighting.direction));
    shader.Set("uSun", Rgb(_lighting.sun));
    shader.Set("uSkyFill", Rgb(_lighting.skyFill));
    shader.Set("uGroundFill", Rgb(_lighting.groundFill));
    _shadowMap.Apply(shader);
}

}  // namespace zb
