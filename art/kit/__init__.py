"""The drawing kit. Import from its modules: colour, shapes, drawing, faces, motifs, subject and so on."""
