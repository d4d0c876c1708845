uniform vec4 _Color = vec4(1.0);

vec4 Fragment() {
    return _Color;
}
