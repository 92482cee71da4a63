"""The sources of every asset of Mirel, and the program that bakes them. See docs/art.md."""
