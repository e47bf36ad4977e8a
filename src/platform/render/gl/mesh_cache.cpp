/*
 * Draws batches of instanced meshes from buffers that are filled once for each mesh. Draw binds
 * the mesh's vertex array, uploading the mesh on first use, and then aims the instance inputs at
 * the batch's stretch of one shared buffer. SetInstances therefore comes before the draws whose
 * batches index into it.
 */
#include "platform/render/gl/mesh_cache.h"

namespace zb {

namespace {

/// The inputs of mesh.vert.
enum Input : GLuint { Position, Normal, Uv, VertexColor, Model, Tint = Model + 4, Finish };

}  // namespace

void MeshCache::BeginFrame() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.source.expired(); });
}

void MeshCache::SetInstances(std::span<const Instance> instances) {
    FillBuffer(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
}

void MeshCache::Draw(const DrawQueue::Batch& batch) {
    Bind(*batch.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const std::size_t start = batch.firstInstance * sizeof(Instance);
    // A matrix input takes four locations, one for each column. OpenGL ES 3.0 has no
    // first-instance argument, so the offsets are set again for each batch: one that starts at
    // instance 10 begins 10 * sizeof(Instance) bytes in.
    for (GLuint column = 0; column < 4; ++column)
        SetAttribute<Instance>(Model + column, 4, start + column * sizeof(Vec4), 1);
    const std::size_t surface = start + offsetof(Instance, surface);
    SetAttribute<Instance>(Tint, 4, surface + offsetof(Surface, color), 1);
    // Reads four floats in a row from opacity on, so the order of Surface's fields matters here.
    SetAttribute<Instance>(Finish, 4, surface + offsetof(Surface, opacity), 1);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>((*batch.mesh)->Indices().size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.instanceCount));
}

void MeshCache::Bind(const MeshPtr& mesh) {
    Copy& copy = _copies[mesh.get()];
    glBindVertexArray(copy.layout);
    // Expired holds for a new entry, and also when a new mesh has got the address of one that is
    // gone.
    if (!copy.source.expired()) return;

    copy.source = mesh;
    FillBuffer(GL_ARRAY_BUFFER, copy.vertices, mesh->Vertices(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so Draw needn't bind the indices again.
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Indices(), GL_STATIC_DRAW);
    SetAttribute<Vertex>(Position, 3, offsetof(Vertex, position));
    SetAttribute<Vertex>(Normal, 3, offsetof(Vertex, normal));
    SetAttribute<Vertex>(Uv, 2, offsetof(Vertex, uv));
    SetAttribute<Vertex>(VertexColor, 4, offsetof(Vertex, color));
}

}  // namespace zb
