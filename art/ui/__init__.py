"""The interface: buttons, badges, brushes, fonts and the logo."""
