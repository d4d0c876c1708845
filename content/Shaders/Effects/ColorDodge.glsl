// Brightens what lies beneath by a texture, as far as the ratio has brought it in.
#pragma blend dodge
uniform sampler2D _DodgeTexture2;
uniform float _DodgeTextureRatio;
uniform float _DodgeIntensity;

vec4 Fragment() {
    vec4 light = texture(_DodgeTexture2, v_MeshUV);
    return vec4(light.rgb * light.a * _DodgeTextureRatio * _DodgeIntensity, 1.0);
}
