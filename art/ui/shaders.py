"""Fragment shaders that the game reads from files."""

from art.kit.subject import subject

BLACK = """void main()
{
    gl_FragColor = vec4(0.0, 0.0, 0.0, texture2D(u_texture, v_texCoord).a * v_fragmentColor.a);
}
"""


@subject
def silhouette(out):
    out.text("shader/black.fsh", BLACK)
