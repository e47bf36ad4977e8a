layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProjection;

void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
